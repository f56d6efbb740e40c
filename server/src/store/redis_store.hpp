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
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "board_bulkhead.hpp"
#include "leaderboard_store.hpp"
#include "redis_connection.hpp"

namespace puzzle_server {

class RedisStore final : public LeaderboardStore {
 public:
  // timeout: for each command. Past it the board is taken as not answering
  // (see BoardBulkhead), so it is short: a healthy Redis answers in well
  // under a millisecond.
  RedisStore(const RedisAddress& address, std::size_t max_connections,
             std::chrono::milliseconds timeout = kDefaultTimeout);
  ~RedisStore() override;
  static constexpr std::chrono::milliseconds kDefaultTimeout{500};

  Ranks submit(const Submission& submission) override;
  Ranks ranks(const BoardId& board, const std::string& key) override;
  std::vector<Ranks> ranks_for_games(std::int32_t plat_id, std::int32_t chnl_id,
                                     std::span<const std::int32_t> game_ids,
                                     const std::string& key) override;
  std::optional<StoredRecord> find(const BoardId& board, const std::string& key) override;
  void bulk_insert(std::span<const Submission> players) override;
  bool healthy() override;  // as last seen by a PING once a second: never waits
  bool reads_from_memory() const override { return false; }
  std::string backend_name() const override { return "redis"; }

 private:
  struct StoredFields;  // the record hash as read, for the compare-and-set

  StoredFields read_record(RedisConnection& connection, const BoardId& board, const std::string& key);
  RedisReply run_submit_script(RedisConnection& connection, const std::vector<std::string_view>& args);

  Ranks submit_on(RedisConnection& connection, const Submission& submission);
  // failed_at: the board whose reply did not come, when reading failed.
  std::vector<Ranks> ranks_on(RedisConnection& connection, std::span<const BoardId> boards, const std::string& key,
                              std::size_t& failed_at);
  void watch_health(RedisAddress address, std::chrono::milliseconds timeout);

  RedisPool pool_;
  BoardBulkhead bulkhead_;
  std::string submit_sha_;
  std::atomic<bool> healthy_{true};
  std::mutex health_mutex_;
  std::condition_variable health_wake_;
  bool stopping_ = false;
  std::thread health_thread_;
};

}  // namespace puzzle_server
