#pragma once
// SQLite backend. What is durable is the records table plus the commit log
// beside it (both WAL, synchronous=FULL); an in-memory RankIndex rebuilt at
// start answers ranks.
//
// Submissions are group committed, in a pipeline of two threads. The writer
// takes every waiting submission at once, merges each with the player's
// record (the newest one, which may still be on its way to disk), and
// appends the merged records to the commit log in one transaction, without
// waiting for the disk. It then goes straight on to the next group. The
// syncer fsyncs the log, which makes every group appended so far durable at
// once; only then does it update the index, take each group's ranks and wake
// each group's requests, in group order. So no one is answered before their
// save is on disk, and the next group's collection and append overlap the
// last one's fsync. Groups have no cap and grow with the load. A failed
// fsync answers 503 to the groups it covered and every later write: after
// it, what the log holds is unknown.
//
// A background thread writes the logged records into the table in larger
// batches (its own fsynced transactions on the database file, off the answer
// path), then lets the writer forget those log entries, and checkpoints the
// database's WAL. A start replays what is still logged before the index is built.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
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
#include "store_lock.hpp"

namespace puzzle_server {

class SqliteStore final : public LeaderboardStore {
 public:
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;

  Ranks submit(const Submission& submission) override;
  bool submits_without_blocking() const override { return true; }
  void submit_later(const Submission& submission, SubmitDone done) override;
  Ranks ranks(const BoardId& board, const std::string& key) override;
  std::vector<Ranks> ranks_for_games(std::int32_t plat_id, std::int32_t chnl_id,
                                     std::span<const std::int32_t> game_ids,
                                     const std::string& key) override;
  std::optional<StoredRecord> find(const BoardId& board, const std::string& key) override;
  void bulk_insert(std::span<const Submission> players) override;
  bool healthy() override;
  std::string write_refusal() const override;
  bool reads_from_memory() const override { return true; }
  std::string backend_name() const override { return "sqlite"; }

 private:
  struct PendingWrite {
    const Submission* submission;
    std::exception_ptr error;  // set when the group failed
    Ranks ranks;               // set by the syncer once the group is durable
    // submit_later only: the submission kept here, and what to call when done
    // (the syncer calls it and then deletes this).
    Submission owned;
    SubmitDone done;
  };
  // A group the writer has appended (or failed to), waiting for the syncer.
  struct WrittenGroup {
    std::uint64_t number = 0;
    std::vector<PendingWrite*> requests;
    std::vector<RecordWrite> writes;
    std::int64_t logged_through = 0;
    std::exception_ptr error;  // the append failed
  };

  void enqueue(PendingWrite* pending, std::uint64_t* group);
  void create_schema();
  void replay_commit_log();
  void load_index();
  void writer_loop();
  void write_group(WrittenGroup& group);
  StoredRecord newest_record(const BoardId& board, const std::string& key);
  void sync_loop();
  void finish_group(WrittenGroup& group, const std::exception_ptr& sync_error);
  void table_loop();
  void write_table(std::span<const RecordWrite> records);

  StoreLock lock_;  // first: held before either file is opened, released after both are closed

  // The database file: written by the background thread, the start-up
  // replay and the seeding tool.
  SqliteDatabase db_;
  std::unique_ptr<SqliteStatement> upsert_;
  std::mutex db_mutex_;  // one transaction at a time on the connection

  CommitLog log_;  // only the writer thread appends, once started; the syncer syncs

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

  // Records appended but not yet durable and indexed, with the group that
  // wrote them: the writer merges with these before the index. Writer only.
  std::map<std::pair<BoardId, std::string>, std::pair<StoredRecord, std::uint64_t>> unsynced_;
  std::atomic<std::uint64_t> synced_through_{0};

  std::mutex written_mutex_;
  std::condition_variable written_ready_;
  std::vector<WrittenGroup> written_;
  bool sync_stopping_ = false;
  std::atomic<bool> broken_{false};  // an fsync failed
  // Why the last group could not be appended (cleared by the next that is durable).
  mutable std::mutex refusal_mutex_;
  std::string refusal_;

  std::thread writer_;
  std::thread syncer_;
  std::thread table_writer_;
};

}  // namespace puzzle_server
