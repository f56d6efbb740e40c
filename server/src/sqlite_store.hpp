#pragma once
// SQLite backend: the table is the durable truth (WAL, synchronous=FULL), an
// in-memory RankIndex rebuilt at start answers ranks. Submissions are group
// committed: one writer thread takes every waiting submission, writes them in
// one transaction, commits (one fsync for the whole group), updates the index,
// and only then lets the waiting requests answer. WAL checkpoints run on a
// thread of their own so that no request waits for one.
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

#include "leaderboard_store.hpp"
#include "rank_index.hpp"
#include "sqlite_database.hpp"

namespace puzzle_server {

class SqliteStore final : public LeaderboardStore {
 public:
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;

  Ranks submit(const Submission& submission) override;
  Ranks ranks(const BoardId& board, const std::string& key) override;
  std::vector<Ranks> ranks_for_games(std::int32_t plat_id, std::int32_t chnl_id,
                                     std::span<const std::int32_t> game_ids,
                                     const std::string& key) override;
  std::optional<StoredRecord> find(const BoardId& board, const std::string& key) override;
  void bulk_insert(std::span<const Submission> players) override;
  bool healthy() override;
  std::string backend_name() const override { return "sqlite"; }

 private:
  struct PendingWrite {
    const Submission* submission;
    std::promise<void> committed;
  };

  void create_schema();
  void load_index();
  void writer_loop();
  void commit_group(std::deque<PendingWrite*>& group);
  void checkpoint_loop(std::string path);

  SqliteDatabase db_;
  std::unique_ptr<SqliteStatement> upsert_;
  std::mutex db_mutex_;  // one transaction at a time on the connection

  RankIndex index_;
  mutable std::shared_mutex index_mutex_;

  std::mutex queue_mutex_;
  std::condition_variable queue_ready_;
  std::deque<PendingWrite*> queue_;
  bool stopping_ = false;
  std::condition_variable checkpoint_wake_;
  std::thread writer_;
  std::thread checkpointer_;
};

}  // namespace puzzle_server
