#pragma once
// Redis backend. Per board (plat_id, chnl_id, game_id), all keys share one
// hash tag, so a sharded Redis keeps a board on one shard and the atomic
// submission script touches one slot only:
//   pz:{P:C:G}:r:<key>                      hash: v1, v2, province, city
//   pz:{P:C:G}:c                            sorted set, the country
//   pz:{P:C:G}:p:<province>                 sorted set, one province
//   pz:{P:C:G}:t:<len(province)>:<province>:<city>   sorted set, one city
// Sorted-set members are "<16 hex digits of the result order><key>" with
// score 0, so lexicographic order is best-first and the rank is one
// ZLEXCOUNT (O(log n)); results use the full 32-bit range of both values.
#include <chrono>
#include <string>

#include "leaderboard_store.hpp"
#include "redis_connection.hpp"

namespace puzzle_server {

class RedisStore final : public LeaderboardStore {
 public:
  RedisStore(const RedisAddress& address, std::size_t max_connections,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

  Ranks submit(const Submission& submission) override;
  Ranks ranks(const BoardId& board, const std::string& key) override;
  std::vector<Ranks> ranks_for_games(std::int32_t plat_id, std::int32_t chnl_id,
                                     std::span<const std::int32_t> game_ids,
                                     const std::string& key) override;
  std::optional<StoredRecord> find(const BoardId& board, const std::string& key) override;
  void bulk_insert(std::span<const Submission> players) override;
  bool healthy() override;
  bool reads_from_memory() const override { return false; }
  std::string backend_name() const override { return "redis"; }

 private:
  struct StoredFields;  // the record hash as read, for the compare-and-set

  StoredFields read_record(RedisConnection& connection, const BoardId& board, const std::string& key);
  RedisReply run_submit_script(RedisConnection& connection, const std::vector<std::string_view>& args);

  RedisPool pool_;
  std::string submit_sha_;
};

}  // namespace puzzle_server
