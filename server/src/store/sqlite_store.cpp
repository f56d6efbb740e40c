#include "sqlite_store.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <utility>

#include "log_setup.hpp"
#include "result_order.hpp"

namespace puzzle_server {

namespace {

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

constexpr const char* kUpsert = R"sql(
INSERT INTO records (plat_id, chnl_id, game_id, key, value1, value2, province, city, updated_at)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
ON CONFLICT (plat_id, chnl_id, game_id, key) DO UPDATE SET
  value1 = excluded.value1, value2 = excluded.value2,
  province = excluded.province, city = excluded.city, updated_at = excluded.updated_at
)sql";

// How long logged records wait before the background thread writes them into
// the table: long enough for large batches, short enough to keep the log small.
constexpr auto kTableWriteInterval = std::chrono::milliseconds(200);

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

// PASSIVE never blocks a writer; pages it could not copy wait for the next round.
void checkpoint(SqliteDatabase& db) {
  try {
    db.execute("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const StoreError& e) {
    spdlog::warn("{}", e.what());
  }
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path)
    : lock_(path), db_(path), log_(CommitLog::path_for(path)) {
  create_schema();
  upsert_ = std::make_unique<SqliteStatement>(db_, kUpsert);
  replay_commit_log();
  load_index();
  writer_ = std::thread([this] { writer_loop(); });
  syncer_ = std::thread([this] { sync_loop(); });
  table_writer_ = std::thread([this] { table_loop(); });
}

SqliteStore::~SqliteStore() {
  // The writer answers everything still queued; then the background thread
  // writes what it logged into the table.
  {
    std::lock_guard lock(queue_mutex_);
    stopping_ = true;
  }
  queue_ready_.notify_all();
  writer_.join();
  {
    std::lock_guard lock(written_mutex_);
    sync_stopping_ = true;
  }
  written_ready_.notify_all();
  syncer_.join();
  {
    std::lock_guard lock(unapplied_mutex_);
    table_stopping_ = true;
  }
  table_wake_.notify_all();
  table_writer_.join();
  try {
    if (unapplied_.empty()) log_.clear();  // everything logged is in the table
    db_.execute("PRAGMA wal_checkpoint(TRUNCATE)");  // leave small WAL files behind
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
  // FULL: a table commit is on disk (WAL fsynced) before the log forgets it.
  db_.execute("PRAGMA synchronous=FULL");
  // Checkpoints run on the background thread, not inside a commit.
  db_.execute("PRAGMA wal_autocheckpoint=0");
  db_.execute(kSchema);
}

void SqliteStore::replay_commit_log() {
  // Entries in log order, so the latest state of a record is written last.
  // Writing one that the table already has changes nothing.
  std::vector<RecordWrite> logged;
  log_.for_each([&logged](const RecordWrite& r) { logged.push_back(r); });
  if (logged.empty()) return;
  write_table(logged);
  log_.clear();
  spdlog::info("sqlite: {} records replayed from the commit log", logged.size());
}

void SqliteStore::write_table(std::span<const RecordWrite> records) {
  std::lock_guard db_lock(db_mutex_);
  db_.execute("BEGIN IMMEDIATE");
  try {
    for (const RecordWrite& r : records) {
      StatementReset reset{*upsert_};
      bind_record(*upsert_, r.board, r.key, r.record, r.updated_at);
      upsert_->step();
    }
    db_.execute("COMMIT");
  } catch (...) {
    try {
      db_.execute("ROLLBACK");
    } catch (const StoreError& e) {
      spdlog::error("{}", e.what());
    }
    throw;
  }
}

void SqliteStore::table_loop() {
  std::vector<RecordWrite> batch;
  std::unique_lock lock(unapplied_mutex_);
  for (;;) {
    table_wake_.wait_for(lock, kTableWriteInterval, [this] { return table_stopping_; });
    const bool stop = table_stopping_;
    batch.swap(unapplied_);
    const std::int64_t through = unapplied_through_;
    lock.unlock();
    if (!batch.empty()) {
      try {
        write_table(batch);
        table_durable_through_.store(through);
        batch.clear();
      } catch (const StoreError& e) {
        // The records stay in the log; try again next round, oldest first.
        spdlog::error("sqlite: {} logged records not yet written to the table: {}", batch.size(), e.what());
      }
    }
    {
      std::lock_guard db_lock(db_mutex_);
      checkpoint(db_);
    }
    lock.lock();
    if (!batch.empty()) {
      batch.insert(batch.end(), std::make_move_iterator(unapplied_.begin()), std::make_move_iterator(unapplied_.end()));
      unapplied_.swap(batch);
      batch.clear();
    }
    if (stop) return;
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

void SqliteStore::enqueue(PendingWrite* pending, std::uint64_t* group) {
  {
    std::lock_guard lock(queue_mutex_);
    if (stopping_) throw StoreError("sqlite: the store is shutting down");
    queue_.push_back(pending);
    *group = next_group_;
  }
  queue_ready_.notify_one();
}

void SqliteStore::submit_later(const Submission& submission, SubmitDone done) {
  auto pending = std::make_unique<PendingWrite>();
  pending->owned = submission;
  pending->submission = &pending->owned;
  pending->done = std::move(done);
  std::uint64_t group = 0;
  enqueue(pending.get(), &group);  // throws (and frees it) when the store is stopping
  pending.release();                // the syncer deletes it once done has run
}

Ranks SqliteStore::submit(const Submission& submission) {
  PendingWrite pending{&submission, nullptr, {}, {}, {}};
  std::uint64_t group = 0;
  enqueue(&pending, &group);
  std::atomic<std::uint32_t>& signal = group_done_[group % 2];
  for (;;) {
    const std::uint32_t seen = signal.load();
    if (done_through_.load() >= group) break;
    signal.wait(seen);  // returns once the signal moves past what was seen
  }
  if (pending.error) std::rethrow_exception(pending.error);
  return pending.ranks;
}

void SqliteStore::writer_loop() {
  for (;;) {
    WrittenGroup group;
    {
      std::unique_lock lock(queue_mutex_);
      queue_ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and nothing left to write
      group.requests.swap(queue_);  // everything waiting: the group grows with the load
      group.number = next_group_++;
    }
    write_group(group);
    {
      std::lock_guard lock(written_mutex_);
      written_.push_back(std::move(group));
    }
    written_ready_.notify_one();
  }
}

StoredRecord SqliteStore::newest_record(const BoardId& board, const std::string& key) {
  if (auto it = unsynced_.find(std::make_pair(board, key)); it != unsynced_.end()) return it->second.first;
  std::shared_lock lock(index_mutex_);
  if (auto stored = index_.find(board, key)) return *stored;
  return {};
}

void SqliteStore::write_group(WrittenGroup& group) {
  // What the syncer has indexed is in the index now.
  const std::uint64_t synced = synced_through_.load();
  std::erase_if(unsynced_, [synced](const auto& entry) { return entry.second.second <= synced; });
  try {
    if (broken_.load()) throw StoreError("sqlite: the commit log could not be synced; no more writes are taken");
    // One write per record in the group, so two submissions of one player in
    // the same group merge with each other too.
    std::map<std::pair<BoardId, std::string>, std::size_t> slots;
    group.writes.reserve(group.requests.size());
    const std::int64_t now = unix_seconds();
    for (PendingWrite* pending : group.requests) {
      const Submission& s = *pending->submission;
      auto [slot, fresh] = slots.try_emplace(std::make_pair(s.board, s.key), group.writes.size());
      if (fresh) {
        const StoredRecord base = newest_record(s.board, s.key);
        group.writes.push_back(
            RecordWrite{s.board, s.key, StoredRecord{merge_results(base.result, s.result), s.placement}, now});
      } else {
        StoredRecord& record = group.writes[slot->second].record;
        record = StoredRecord{merge_results(record.result, s.result), s.placement};
      }
    }
    group.logged_through = log_.append(group.writes, table_durable_through_.load());
  } catch (const std::exception& e) {
    log_repeated(spdlog::level::err, "sqlite-append",
                 fmt::format("sqlite: group of {} submissions not stored: {}", group.requests.size(), e.what()));
    {
      std::lock_guard lock(refusal_mutex_);
      refusal_ = e.what();
    }
    group.error = std::make_exception_ptr(StoreError(e.what()));
    group.writes.clear();
    return;
  }
  for (const RecordWrite& w : group.writes)
    unsynced_.insert_or_assign(std::make_pair(w.board, w.key), std::make_pair(w.record, group.number));
}

void SqliteStore::sync_loop() {
  std::vector<WrittenGroup> batch;
  std::unique_lock lock(written_mutex_);
  for (;;) {
    written_ready_.wait(lock, [this] { return sync_stopping_ || !written_.empty(); });
    if (written_.empty()) return;  // stopping, and every group answered
    batch.swap(written_);
    lock.unlock();
    // One fsync for every group appended so far.
    std::exception_ptr sync_error;
    const bool any_written = std::any_of(batch.begin(), batch.end(), [](const WrittenGroup& g) { return !g.error; });
    if (any_written) {
      try {
        log_.sync();
      } catch (const std::exception& e) {
        spdlog::critical("{}; the store takes no more writes", e.what());
        broken_ = true;
        sync_error = std::make_exception_ptr(StoreError(e.what()));
      }
    }
    for (WrittenGroup& group : batch) finish_group(group, sync_error);
    batch.clear();
    lock.lock();
  }
}

void SqliteStore::finish_group(WrittenGroup& group, const std::exception_ptr& sync_error) {
  const std::exception_ptr error = group.error ? group.error : sync_error;
  // Requests of submit_later are answered here and freed; submit's wait for the signal below.
  auto answer_queued = [&group] {
    std::erase_if(group.requests, [](PendingWrite* pending) {
      if (!pending->done) return false;
      try {
        pending->done(pending->error ? nullptr : &pending->ranks, pending->error);
      } catch (const std::exception& e) {
        spdlog::error("sqlite: answering a submission failed: {}", e.what());
      }
      delete pending;
      return true;
    });
  };
  if (error) {
    for (PendingWrite* pending : group.requests) pending->error = error;
  } else {
    {
      std::lock_guard lock(refusal_mutex_);
      refusal_.clear();  // a write is durable again
    }
    {
      // The group's ranks are taken here, under the lock held anyway for the
      // update: a few tree lookups each. Taken by the woken requests instead,
      // their read locks held up the next group's index update.
      std::unique_lock lock(index_mutex_);
      for (const RecordWrite& w : group.writes) index_.put(w.board, w.key, w.record);
      for (PendingWrite* pending : group.requests)
        pending->ranks = index_.ranks(pending->submission->board, pending->submission->key);
    }
    std::lock_guard lock(unapplied_mutex_);
    unapplied_.insert(unapplied_.end(), std::make_move_iterator(group.writes.begin()),
                      std::make_move_iterator(group.writes.end()));
    unapplied_through_ = group.logged_through;
  }
  answer_queued();
  synced_through_.store(group.number);
  // One wake-up for the whole group: the store publishes its results and
  // ranks (or its error) to the requests that see the signal move.
  done_through_.store(group.number);
  group_done_[group.number % 2].fetch_add(1);
  group_done_[group.number % 2].notify_all();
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
  std::shared_lock lock(index_mutex_);
  for (std::int32_t game : game_ids) result.push_back(index_.ranks(BoardId{plat_id, chnl_id, game}, key));
  return result;
}

std::optional<StoredRecord> SqliteStore::find(const BoardId& board, const std::string& key) {
  std::shared_lock lock(index_mutex_);
  return index_.find(board, key);
}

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

std::string SqliteStore::write_refusal() const {
  if (broken_.load()) return "the commit log could not be synced; no more writes are taken";
  std::lock_guard lock(refusal_mutex_);
  return refusal_;
}

bool SqliteStore::healthy() {
  std::lock_guard lock(queue_mutex_);
  return !stopping_ && !broken_.load();
}

}  // namespace puzzle_server
