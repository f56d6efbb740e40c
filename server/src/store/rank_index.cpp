/*
 * Keeps each board's ranked results in sorted trees, so that a rank is a count of smaller entries
 * plus one. A write turns the player key and place names into small ids, takes the old entry out
 * of the trees and inserts the new one; reads look the player id up without creating one. Removal
 * and insertion have to derive the same tree keys from the same entry, or a stale entry stays
 * behind and shifts the ranks after it.
 */
#include "rank_index.hpp"

#include "result_order.hpp"

namespace puzzle_server {

std::uint32_t RankIndex::intern_place(const std::string& name) {
  if (name.empty()) return 0;
  // The next id is the current length of place_names_, so pushing the name right after keeps
  // place_names_[id] equal to it. The vector starts with one element, so the first real name gets
  // 1.
  auto [it, inserted] = place_ids_.try_emplace(name, static_cast<std::uint32_t>(place_names_.size()));
  if (inserted) place_names_.push_back(name);
  return it->second;
}

std::uint32_t RankIndex::intern_player(const std::string& key) {
  auto [it, inserted] = player_ids_.try_emplace(key, static_cast<std::uint32_t>(player_ids_.size()));
  return it->second;
}

std::optional<std::uint32_t> RankIndex::player_id(const std::string& key) const {
  auto it = player_ids_.find(key);
  if (it == player_ids_.end()) return std::nullopt;
  return it->second;
}

void RankIndex::remove_entry(Board& board, std::uint32_t player, const PlayerEntry& entry) {
  if (is_nothing_to_report(entry.result)) return;
  const Entry e{order_key(entry.result), player};
  board.country.erase(e);
  if (entry.province_id != 0) {
    auto it = board.provinces.find(entry.province_id);
    if (it != board.provinces.end()) {
      it->second.erase(e);
      if (it->second.empty()) board.provinces.erase(it);
    }
  }
  if (entry.city_id != 0) {
    // The city tree is scoped by province, so one city name in two provinces makes two trees.
    auto it = board.cities.find(city_scope(entry.province_id, entry.city_id));
    if (it != board.cities.end()) {
      it->second.erase(e);
      if (it->second.empty()) board.cities.erase(it);
    }
  }
}

void RankIndex::insert_entry(Board& board, std::uint32_t player, const PlayerEntry& entry) {
  if (is_nothing_to_report(entry.result)) return;
  const Entry e{order_key(entry.result), player};
  board.country.insert(e);
  if (entry.province_id != 0) board.provinces[entry.province_id].insert(e);
  if (entry.city_id != 0) board.cities[city_scope(entry.province_id, entry.city_id)].insert(e);
}

void RankIndex::put(const BoardId& board_id, const std::string& key, const StoredRecord& record) {
  Board& board = boards_[board_id];
  const std::uint32_t player = intern_player(key);
  PlayerEntry fresh{record.result, intern_place(record.placement.province),
                    intern_place(record.placement.city)};
  auto [it, inserted] = board.players.try_emplace(player, fresh);
  if (inserted) {
    ++record_count_;
  } else {
    // Must run before the entry is overwritten: the old result and places are what locate the old
    // tree entries.
    remove_entry(board, player, it->second);
    it->second = fresh;
  }
  insert_entry(board, player, fresh);
}

std::optional<StoredRecord> RankIndex::find(const BoardId& board_id, const std::string& key) const {
  const auto player = player_id(key);
  const auto board = boards_.find(board_id);
  if (!player || board == boards_.end()) return std::nullopt;
  const auto it = board->second.players.find(*player);
  if (it == board->second.players.end()) return std::nullopt;
  return StoredRecord{it->second.result,
                      Placement{place_names_[it->second.province_id], place_names_[it->second.city_id]}};
}

// Ties share a rank: with keys 10, 20, 20, 30 the ranks are 1, 2, 2, 4.
std::int64_t RankIndex::rank_in(const OrderTree& tree, std::uint64_t key) {
  // Entries strictly before (key, 0) are exactly the strictly better results.
  return static_cast<std::int64_t>(tree.order_of_key(Entry{key, 0})) + 1;
}

Ranks RankIndex::ranks(const BoardId& board_id, const std::string& key) const {
  Ranks ranks{board_id.game_id, 0, 0, 0};
  const auto player = player_id(key);
  const auto board = boards_.find(board_id);
  if (!player || board == boards_.end()) return ranks;
  const auto it = board->second.players.find(*player);
  if (it == board->second.players.end() || is_nothing_to_report(it->second.result)) return ranks;
  const PlayerEntry& entry = it->second;
  const std::uint64_t k = order_key(entry.result);
  ranks.country = rank_in(board->second.country, k);
  // at() finds the tree because insert_entry created it for this ranked entry, and remove_entry
  // drops a tree only once it is empty.
  if (entry.province_id != 0) ranks.province = rank_in(board->second.provinces.at(entry.province_id), k);
  if (entry.city_id != 0)
    ranks.city = rank_in(board->second.cities.at(city_scope(entry.province_id, entry.city_id)), k);
  return ranks;
}

}  // namespace puzzle_server
