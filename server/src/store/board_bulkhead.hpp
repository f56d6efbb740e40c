#pragma once
// Bulkheads for a sharded store: every board (one hash tag, so one shard)
// gets a bounded share of the workers. A board whose store stopped answering
// (a command timed out) is closed for a short while: its requests fail at
// once instead of holding workers, then one request at a time probes it
// until one succeeds. So a hung shard slows only the boards it holds.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "leaderboard_types.hpp"

namespace puzzle_server {

class BoardBulkhead {
 public:
  using Clock = std::chrono::steady_clock;
  BoardBulkhead(std::size_t share, Clock::duration closed_for) : share_(share), closed_for_(closed_for) {}

  // Held while a request works on its boards.
  class Permit {
   public:
    Permit(BoardBulkhead& owner, std::vector<std::string> boards) : owner_(&owner), boards_(std::move(boards)) {}
    Permit(Permit&& other) noexcept : owner_(other.owner_), boards_(std::move(other.boards_)) { other.owner_ = nullptr; }
    Permit(const Permit&) = delete;
    Permit& operator=(const Permit&) = delete;
    ~Permit();
    // The store did not answer (a timeout, a lost connection) for the
    // board-th board entered: it is closed.
    void failed(std::size_t board = 0) { failed_ = board; }

   private:
    BoardBulkhead* owner_;
    std::vector<std::string> boards_;
    std::size_t failed_ = std::size_t(-1);
  };

  // Throws StoreError at once when a board is closed, or when one board's
  // request would pass its share. A request over several boards (ranks for
  // every game) counts against no share, or their busiest would hold back
  // all the others.
  Permit enter(std::span<const BoardId> boards);

 private:
  struct State {
    std::size_t in_flight = 0;
    bool closed = false;           // its last request found the store not answering
    Clock::time_point reopens_at;  // then one probe at a time may go
  };
  void leave(const std::vector<std::string>& boards, std::size_t failed);

  std::size_t share_;
  Clock::duration closed_for_;
  std::mutex mutex_;
  std::unordered_map<std::string, State> states_;  // only boards in use or closed
};

}  // namespace puzzle_server
