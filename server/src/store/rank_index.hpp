#pragma once
// In-memory order-statistic index of every record: per board one tree for the
// country, one per province and one per (province, city). A rank is the count
// of strictly better entries in a tree, O(log n). Not thread-safe by itself;
// the owner serialises writers against readers.
#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "leaderboard_types.hpp"

namespace puzzle_server {

class RankIndex {
 public:
  // Inserts or replaces the record of key on board (the caller has merged it).
  void put(const BoardId& board, const std::string& key, const StoredRecord& record);

  std::optional<StoredRecord> find(const BoardId& board, const std::string& key) const;

  Ranks ranks(const BoardId& board, const std::string& key) const;

  std::size_t record_count() const { return record_count_; }

 private:
  // (order key, player id): unique, and sorted best result first.
  using Entry = std::pair<std::uint64_t, std::uint32_t>;
  using OrderTree =
      __gnu_pbds::tree<Entry, __gnu_pbds::null_type, std::less<Entry>, __gnu_pbds::rb_tree_tag,
                       __gnu_pbds::tree_order_statistics_node_update>;

  struct PlayerEntry {
    Result result;
    std::uint32_t province_id = 0;  // 0: no province
    std::uint32_t city_id = 0;      // 0: no city
  };

  struct Board {
    OrderTree country;
    std::unordered_map<std::uint32_t, OrderTree> provinces;
    std::unordered_map<std::uint64_t, OrderTree> cities;  // (province id << 32) | city id
    std::unordered_map<std::uint32_t, PlayerEntry> players;
  };

  static std::uint64_t city_scope(std::uint32_t province_id, std::uint32_t city_id) {
    return (static_cast<std::uint64_t>(province_id) << 32) | city_id;
  }
  static std::int64_t rank_in(const OrderTree& tree, std::uint64_t key);

  std::uint32_t intern_place(const std::string& name);
  std::uint32_t intern_player(const std::string& key);
  std::optional<std::uint32_t> player_id(const std::string& key) const;
  void remove_entry(Board& board, std::uint32_t player, const PlayerEntry& entry);
  void insert_entry(Board& board, std::uint32_t player, const PlayerEntry& entry);

  std::map<BoardId, Board> boards_;
  std::unordered_map<std::string, std::uint32_t> place_ids_;
  std::vector<std::string> place_names_{std::string()};  // id 0 is the empty name
  std::unordered_map<std::string, std::uint32_t> player_ids_;
  std::size_t record_count_ = 0;
};

}  // namespace puzzle_server
