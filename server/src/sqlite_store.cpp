/*
 * Keeps leaderboard records in SQLite and answers ranks from an in-memory index loaded from the
 * table at start. submit() queues a pointer and sleeps; the writer thread takes what has gathered,
 * merges it with the known records, commits it in one transaction, updates the index and then
 * wakes the callers, who read their ranks. A second thread checkpoints the WAL. queue_mutex_
 * guards the queue and the stop flag, db_mutex_ the transactions, index_mutex_ the index;
 * bulk_insert() takes the last two in that order.
 */
#include "sqlite_store.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <map>
#include <utility>

#include "result_order.hpp"

namespace puzzle_server {

namespace {

// One row per player and board. Without a rowid the table itself is the primary key's tree, so an
// upsert has no second index to update.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS records (
  plat_id    INTEGER NOT NULL,
  chnl_id    INTEGER NOT NULL,
  game_id    INTEGER NOT NULL,
  key        TEXT    NOT NULL,
  value1     INTEGER NOT NULL,
  value2     INTEGER NOT NULL,
  province   TEXT    NOT NULL,
  city       TEXT    NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY (plat_id, chnl_id, game_id, key)
) WITHOUT ROWID;
)sql";

// Overwrites the stored values without comparing them, so a caller that wants to keep an older
// result must merge first. The parameter numbers must match those in bind_record().
constexpr const char* kUpsert = R"sql(
INSERT INTO records (plat_id, chnl_id, game_id, key, value1, value2, province, city, updated_at)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
ON CONFLICT (plat_id, chnl_id, game_id, key) DO UPDATE SET
  value1 = excluded.value1, value2 = excluded.value2,
  province = excluded.province, city = excluded.city, updated_at = excluded.updated_at
)sql";

// A group is capped so one commit never holds the answers of very many requests.
constexpr std::size_t kMaxGroup = 4096;

std::int64_t unix_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void bind_record(SqliteStatement& stmt, const BoardId& board, const std::string& key,
                 const StoredRecord& record, std::int64_t now) {
  stmt.bind(1, board.plat_id);
  stmt.bind(2, board.chnl_id);
  stmt.bind(3, board.game_id);
  stmt.bind(4, key);
  stmt.bind(5, record.result.value1);
  stmt.bind(6, record.result.value2);
  stmt.bind(7, record.placement.province);
  stmt.bind(8, record.placement.city);
  stmt.bind(9, now);
}

// Resets a statement however the step ends, so the next use starts clean.
struct StatementReset {
  SqliteStatement& stmt;
  ~StatementReset() { stmt.reset(); }
};

}  // namespace

// The order matters: the upsert can be prepared only once the table exists, and the index is
// loaded before the threads start, so loading takes no lock.
SqliteStore::SqliteStore(const std::string& path) : db_(path) {
  create_schema();
  upsert_ = std::make_unique<SqliteStatement>(db_, kUpsert);
  load_index();
  writer_ = std::thread([this] { writer_loop(); });
  checkpointer_ = std::thread([this, path] { checkpoint_loop(path); });
}

SqliteStore::~SqliteStore() {
  {
    // Set under the mutex so that neither thread can miss it between testing the flag and starting
    // to wait. The writer still commits what is queued before it ends, and the last checkpoint
    // runs once both threads are gone.
    std::lock_guard lock(queue_mutex_);
    stopping_ = true;
  }
  queue_ready_.notify_all();
  checkpoint_wake_.notify_all();
  writer_.join();
  checkpointer_.join();
  try {
    db_.execute("PRAGMA wal_checkpoint(TRUNCATE)");  // leave a small WAL behind
  } catch (const StoreError& e) {
    spdlog::warn("{}", e.what());
  }
}

void SqliteStore::create_schema() {
  {
    SqliteStatement mode(db_, "PRAGMA journal_mode=WAL");
    if (!mode.step() || mode.column_text(0) != "wal")
      throw StoreError("sqlite: the database cannot use WAL mode");
  }
  // FULL: a commit is on disk (WAL fsynced) before it returns.
  db_.execute("PRAGMA synchronous=FULL");
  // Checkpoints run on their own thread, not inside a request's commit.
  db_.execute("PRAGMA wal_autocheckpoint=0");
  db_.execute(kSchema);
}

void SqliteStore::checkpoint_loop(std::string path) {
  try {
    // A connection of its own lets checkpoints run without db_mutex_. The synchronous setting
    // belongs to a connection, so it is set again here.
    SqliteDatabase db(path);
    db.execute("PRAGMA synchronous=FULL");
    std::unique_lock lock(queue_mutex_);
    while (!stopping_) {
      // No predicate is needed, as an early wake only means an early checkpoint. The lock is
      // released meanwhile so submit() can queue, and the loop tests the flag after relocking,
      // which catches a stop signalled during the checkpoint.
      checkpoint_wake_.wait_for(lock, std::chrono::milliseconds(500));
      lock.unlock();
      try {
        // PASSIVE never blocks the writer; pages it could not copy wait for the next round.
        db.execute("PRAGMA wal_checkpoint(PASSIVE)");
      } catch (const StoreError& e) {
        spdlog::warn("{}", e.what());
      }
      lock.lock();
    }
  } catch (const StoreError& e) {
    spdlog::error("sqlite checkpoints stopped: {}", e.what());
  }
}

void SqliteStore::load_index() {
  const auto start = std::chrono::steady_clock::now();
  SqliteStatement all(db_,
                      "SELECT plat_id, chnl_id, game_id, key, value1, value2, province, city FROM records");
  while (all.step()) {
    const BoardId board{static_cast<std::int32_t>(all.column_int(0)),
                        static_cast<std::int32_t>(all.column_int(1)),
                        static_cast<std::int32_t>(all.column_int(2))};
    const StoredRecord record{
        Result{static_cast<std::int32_t>(all.column_int(4)), static_cast<std::int32_t>(all.column_int(5))},
        Placement{all.column_text(6), all.column_text(7)}};
    index_.put(board, all.column_text(3), record);
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  spdlog::info("sqlite: rank index rebuilt from {} records in {} ms", index_.record_count(), ms);
}

Ranks SqliteStore::submit(const Submission& submission) {
  // Lives on this stack frame while the queue holds only its address, so this call must not return
  // before the writer has settled the future.
  PendingWrite pending{&submission, {}};
  auto committed = pending.committed.get_future();
  {
    std::lock_guard lock(queue_mutex_);
    if (stopping_) throw StoreError("sqlite: the store is shutting down");
    queue_.push_back(&pending);
  }
  queue_ready_.notify_one();
  committed.get();  // rethrows a failed commit
  // The writer updates the index before it settles the future, so these ranks take in this
  // submission, and perhaps later ones.
  return ranks(submission.board, submission.key);
}

void SqliteStore::writer_loop() {
  for (;;) {
    std::deque<PendingWrite*> group;
    {
      std::unique_lock lock(queue_mutex_);
      queue_ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and nothing left to write
      // With 5000 waiting, this round takes 4096 and the next takes the other 904 without
      // sleeping, since the queue is not empty.
      while (!queue_.empty() && group.size() < kMaxGroup) {
        group.push_back(queue_.front());
        queue_.pop_front();
      }
    }
    commit_group(group);
  }
}

void SqliteStore::commit_group(std::deque<PendingWrite*>& group) {
  // Merged records of this group, so two submissions of one player in the
  // same group merge with each other too.
  std::map<std::pair<BoardId, std::string>, StoredRecord> merged;
  try {
    std::lock_guard db_lock(db_mutex_);
    // IMMEDIATE takes the write lock at the start, so a conflict with another writer shows before
    // any record is worked on.
    db_.execute("BEGIN IMMEDIATE");
    try {
      const std::int64_t now = unix_seconds();
      for (PendingWrite* pending : group) {
        const Submission& s = *pending->submission;
        auto slot = std::make_pair(s.board, s.key);
        StoredRecord base;
        // The index changes only after the commit, so an earlier submission of this group is found
        // in merged, not there. If neither has the player, the merge starts from a default
        // StoredRecord.
        if (auto it = merged.find(slot); it != merged.end()) {
          base = it->second;
        } else if (auto stored = index_.find(s.board, s.key)) {  // only this thread writes the index
          base = *stored;
        }
        // Only the result is merged; the placement is that of the latest submission.
        const StoredRecord record{merge_results(base.result, s.result), s.placement};
        StatementReset reset{*upsert_};
        bind_record(*upsert_, s.board, s.key, record, now);
        upsert_->step();
        merged[slot] = record;
      }
      db_.execute("COMMIT");
    } catch (...) {
      try {
        // A failed rollback is only logged, so the callers get the error that caused it.
        db_.execute("ROLLBACK");
      } catch (const StoreError& e) {
        spdlog::error("{}", e.what());
      }
      throw;
    }
  } catch (const std::exception& e) {
    // The group shares one transaction, so one failure fails every submission in it, and the index
    // is left as it was.
    spdlog::error("sqlite: group of {} submissions not stored: {}", group.size(), e.what());
    for (PendingWrite* pending : group)
      pending->committed.set_exception(std::make_exception_ptr(StoreError(e.what())));
    return;
  }
  {
    // Done after the commit, so readers do not see a result that could still be rolled back, and
    // they are not held up during the disk write.
    std::unique_lock lock(index_mutex_);
    for (const auto& [slot, record] : merged) index_.put(slot.first, slot.second, record);
  }
  for (PendingWrite* pending : group) pending->committed.set_value();
}

Ranks SqliteStore::ranks(const BoardId& board, const std::string& key) {
  std::shared_lock lock(index_mutex_);
  return index_.ranks(board, key);
}

std::vector<Ranks> SqliteStore::ranks_for_games(std::int32_t plat_id, std::int32_t chnl_id,
                                                std::span<const std::int32_t> game_ids,
                                                const std::string& key) {
  std::vector<Ranks> result;
  result.reserve(game_ids.size());
  // One lock over the whole loop, so all the answers come from the same state of the index, in the
  // order of game_ids.
  std::shared_lock lock(index_mutex_);
  for (std::int32_t game : game_ids) result.push_back(index_.ranks(BoardId{plat_id, chnl_id, game}, key));
  return result;
}

std::optional<StoredRecord> SqliteStore::find(const BoardId& board, const std::string& key) {
  std::shared_lock lock(index_mutex_);
  return index_.find(board, key);
}

// Writes the records as given, without merging: a row already there for the same player and board
// is replaced, and of duplicates in one batch the last one stays in the table.
void SqliteStore::bulk_insert(std::span<const Submission> players) {
  std::lock_guard db_lock(db_mutex_);
  db_.execute("BEGIN IMMEDIATE");
  try {
    const std::int64_t now = unix_seconds();
    for (const Submission& s : players) {
      StatementReset reset{*upsert_};
      bind_record(*upsert_, s.board, s.key, StoredRecord{s.result, s.placement}, now);
      upsert_->step();
    }
    db_.execute("COMMIT");
  } catch (...) {
    db_.execute("ROLLBACK");
    throw;
  }
  std::unique_lock lock(index_mutex_);
  for (const Submission& s : players) index_.put(s.board, s.key, StoredRecord{s.result, s.placement});
}

// Tells only whether shutdown has begun; it does not try the database.
bool SqliteStore::healthy() {
  std::lock_guard lock(queue_mutex_);
  return !stopping_;
}

}  // namespace puzzle_server
