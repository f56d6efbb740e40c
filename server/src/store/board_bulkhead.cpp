/*
 * Counts the requests at work on each board and refuses those for a board that is full or not
 * answering. enter() raises the counts, and the Permit's destructor lowers them through leave(),
 * which also closes or reopens boards by how the request ended.
 */
#include "board_bulkhead.hpp"

#include <fmt/format.h>

#include "leaderboard_store.hpp"

namespace puzzle_server {

namespace {
std::string board_name(const BoardId& b) { return fmt::format("{}:{}:{}", b.plat_id, b.chnl_id, b.game_id); }
}  // namespace

BoardBulkhead::Permit BoardBulkhead::enter(std::span<const BoardId> boards) {
  std::vector<std::string> names;
  names.reserve(boards.size());
  for (const BoardId& b : boards) names.push_back(board_name(b));
  const auto now = Clock::now();
  std::lock_guard lock(mutex_);
  // Tests every board before any count is raised, so a refusal leaves nothing to undo.
  for (const std::string& name : names) {
    const auto it = states_.find(name);
    if (it == states_.end()) continue;
    const State& s = it->second;
    // Once reopens_at has passed, a request gets in only while no other is in flight, which makes
    // it the single probe.
    if (s.closed && (now < s.reopens_at || s.in_flight > 0))
      throw StoreError("redis: board " + name + " is not answering; its requests are refused for now");
    if (names.size() == 1 && s.in_flight >= share_) throw StoreError("redis: board " + name + " has every worker of its share busy");
  }
  for (const std::string& name : names) ++states_[name].in_flight;
  return Permit(*this, std::move(names));
}

BoardBulkhead::Permit::~Permit() {
  if (owner_) owner_->leave(boards_, failed_);
}

void BoardBulkhead::leave(const std::vector<std::string>& boards, std::size_t failed) {
  const auto now = Clock::now();
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const auto it = states_.find(boards[i]);
    if (it == states_.end()) continue;
    State& s = it->second;
    --s.in_flight;
    // With three boards and failed 1, board 0 reopens, board 1 closes and board 2 keeps its state.
    // Without a failure the value is above any index, so all reopen.
    if (i == failed) {
      s.closed = true;
      s.reopens_at = now + closed_for_;
    } else if (i < failed) {
      s.closed = false;  // it answered (replies come in order: the ones before the failed one did)
    }
    // A closed board keeps its entry even when idle, or its reopening time would be lost.
    if (s.in_flight == 0 && !s.closed) states_.erase(it);
  }
}

}  // namespace puzzle_server
