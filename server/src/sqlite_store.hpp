#pragma once
// SQLite backend. What is durable is the records table plus the commit log
// beside it (both WAL, synchronous=FULL); an in-memory RankIndex rebuilt at
// start answers ranks.
//
// Submissions are group committed. One writer thread takes every waiting
// submission at once, merges each with the player's record, appends the
// merged records to the commit log in one fsynced transaction, updates the
// index, takes the group's ranks, and only then wakes the group's requests,
// which build their answers themselves. An append touches a couple of pages however scattered
// the players are, so the fsync a group waits for is short; groups have no
// cap and grow with the load, since the next one gathers during the fsync.
//
// A background thread writes the logged records into the table in larger
// batches (its own fsynced transactions on the database file, off the answer
// path), then lets the writer forget those log entries, and checkpoints the
// database's WAL. A start replays what is still logged before the index is built.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "commit_log.hpp"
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
  bool reads_from_memory() const override { return true; }
  std::string backend_name() const override { return "sqlite"; }

 private:
  struct PendingWrite {
    const Submission* submission;
    std::exception_ptr error;  // set by the writer when the group failed
    Ranks ranks;               // set by the writer once the group is committed
  };

  void create_schema();
  void replay_commit_log();
  void load_index();
  void writer_loop();
  void commit_group(const std::vector<PendingWrite*>& group);
  void table_loop();
  void write_table(std::span<const RecordWrite> records);

  // The database file: written by the background thread, the start-up
  // replay and the seeding tool.
  SqliteDatabase db_;
  std::unique_ptr<SqliteStatement> upsert_;
  std::mutex db_mutex_;  // one transaction at a time on the connection

  CommitLog log_;  // only the writer thread appends, once started

  RankIndex index_;
  mutable std::shared_mutex index_mutex_;

  std::mutex queue_mutex_;
  std::condition_variable queue_ready_;
  std::vector<PendingWrite*> queue_;
  std::uint64_t next_group_ = 1;  // the group that queued submissions will join
  bool stopping_ = false;

  // Every group up to here is committed (or failed) and may answer. The
  // writer wakes a whole group with one notify, and the woken requests take
  // no lock on the way out: a mutex there made them queue one by one behind
  // the writer. A group wakes only its own requests; those of the next group
  // wait on the other signal.
  std::atomic<std::uint64_t> done_through_{0};
  std::atomic<std::uint32_t> group_done_[2]{};

  // Logged records the table does not have yet, oldest first.
  std::mutex unapplied_mutex_;
  std::condition_variable table_wake_;
  std::vector<RecordWrite> unapplied_;
  std::int64_t unapplied_through_ = 0;  // log sequence of the last one
  bool table_stopping_ = false;
  // Log entries up to here are committed in the table and may be forgotten.
  std::atomic<std::int64_t> table_durable_through_{0};

  std::thread writer_;
  std::thread table_writer_;
};

}  // namespace puzzle_server
