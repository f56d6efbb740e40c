#include "commit_log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "leaderboard_store.hpp"

namespace puzzle_server {

namespace {

// Runs the pragmas and creates the table before the statements are prepared.
SqliteDatabase& prepared(SqliteDatabase& db) {
  {
    SqliteStatement mode(db, "PRAGMA journal_mode=WAL");
    if (!mode.step() || mode.column_text(0) != "wal")
      throw StoreError("sqlite: the commit log cannot use WAL mode");
  }
  // OFF: a commit does not fsync; sync() does, on its own thread, so the next
  // append need not wait for it. Checkpoints, which SQLite would then leave
  // unsynced, are run by checkpoint_if_due() with syncing on.
  db.execute("PRAGMA synchronous=OFF");
  db.execute(R"sql(
CREATE TABLE IF NOT EXISTS commit_log (
  seq        INTEGER PRIMARY KEY,
  plat_id    INTEGER NOT NULL,
  chnl_id    INTEGER NOT NULL,
  game_id    INTEGER NOT NULL,
  key        TEXT    NOT NULL,
  value1     INTEGER NOT NULL,
  value2     INTEGER NOT NULL,
  province   TEXT    NOT NULL,
  city       TEXT    NOT NULL,
  updated_at INTEGER NOT NULL
);
)sql");
  return db;
}

// The appending thread checkpoints the log whenever its WAL holds this many
// frames (a few MB). Only then can the next append start the WAL file over
// instead of growing it, and an append into a growing file costs a
// file-system journal commit on top of its own fsync.
constexpr int kCheckpointFrames = 1000;

int remember_frames(void* frames, sqlite3*, const char*, int count) {
  *static_cast<int*>(frames) = count;
  return SQLITE_OK;
}

}  // namespace

std::string CommitLog::path_for(const std::string& database_path) { return database_path + ".commit-log"; }

CommitLog::CommitLog(const std::string& path)
    : wal_path_(path + "-wal"),
      db_(path),
      insert_(prepared(db_),
              "INSERT INTO commit_log (seq, plat_id, chnl_id, game_id, key, value1, value2, province, city, "
              "updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
      forget_(db_, "DELETE FROM commit_log WHERE seq <= ?1") {
  SqliteStatement bounds(db_, "SELECT coalesce(min(seq) - 1, 0), coalesce(max(seq), 0) FROM commit_log");
  if (bounds.step()) {
    forgotten_through_ = bounds.column_int(0);
    last_seq_ = bounds.column_int(1);
  }
  // Replaces SQLite's automatic checkpoints, which would run unsynced.
  sqlite3_wal_hook(db_.handle(), remember_frames, &wal_frames_);
}

CommitLog::~CommitLog() {
  if (wal_fd_ >= 0) ::close(wal_fd_);
}

void CommitLog::sync() {
  std::lock_guard lock(wal_fd_mutex_);
  if (wal_fd_ < 0) {
    wal_fd_ = ::open(wal_path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (wal_fd_ < 0) throw StoreError("sqlite: cannot open " + wal_path_ + ": " + std::strerror(errno));
    // The WAL file is new: its directory entry must be durable too.
    const std::string dir = std::filesystem::path(wal_path_).parent_path().string();
    const int dir_fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
      ::fsync(dir_fd);
      ::close(dir_fd);
    }
  }
  if (::fdatasync(wal_fd_) != 0) throw StoreError("sqlite: fsync of " + wal_path_ + " failed: " + std::strerror(errno));
}

void CommitLog::checkpoint_if_due() {
  if (wal_frames_ < kCheckpointFrames) return;
  // NORMAL for the checkpoint: the WAL is synced before its pages are copied
  // and the log file after, so starting the WAL over cannot lose an entry.
  db_.execute("PRAGMA synchronous=NORMAL");
  try {
    db_.execute("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const StoreError&) {
    db_.execute("PRAGMA synchronous=OFF");
    throw;
  }
  db_.execute("PRAGMA synchronous=OFF");
  wal_frames_ = 0;
}

std::int64_t CommitLog::append(std::span<const RecordWrite> records, std::int64_t forget_through) {
  db_.execute("BEGIN IMMEDIATE");
  std::int64_t seq = last_seq_;
  try {
    // Riding on an append costs no fsync of its own.
    if (forget_through > forgotten_through_) {
      StatementReset reset{forget_};
      forget_.bind(1, forget_through);
      forget_.step();
    }
    for (const RecordWrite& r : records) {
      StatementReset reset{insert_};
      insert_.bind(1, ++seq);
      insert_.bind(2, r.board.plat_id);
      insert_.bind(3, r.board.chnl_id);
      insert_.bind(4, r.board.game_id);
      insert_.bind(5, r.key);
      insert_.bind(6, r.record.result.value1);
      insert_.bind(7, r.record.result.value2);
      insert_.bind(8, r.record.placement.province);
      insert_.bind(9, r.record.placement.city);
      insert_.bind(10, r.updated_at);
      insert_.step();
    }
    db_.execute("COMMIT");
  } catch (...) {
    try {
      db_.execute("ROLLBACK");
    } catch (const StoreError&) {
      // The failed statement may already have ended the transaction.
    }
    throw;
  }
  last_seq_ = seq;
  forgotten_through_ = std::max(forgotten_through_, forget_through);
  try {
    checkpoint_if_due();
  } catch (const StoreError& e) {
    // The group is committed all the same; the checkpoint is tried again after the next one.
    spdlog::warn("{}", e.what());
  }
  return seq;
}

void CommitLog::for_each(const std::function<void(const RecordWrite&)>& visit) {
  SqliteStatement all(db_,
                      "SELECT plat_id, chnl_id, game_id, key, value1, value2, province, city, updated_at "
                      "FROM commit_log ORDER BY seq");
  while (all.step()) {
    const RecordWrite r{BoardId{static_cast<std::int32_t>(all.column_int(0)), static_cast<std::int32_t>(all.column_int(1)),
                                static_cast<std::int32_t>(all.column_int(2))},
                        all.column_text(3),
                        StoredRecord{Result{static_cast<std::int32_t>(all.column_int(4)),
                                            static_cast<std::int32_t>(all.column_int(5))},
                                     Placement{all.column_text(6), all.column_text(7)}},
                        all.column_int(8)};
    visit(r);
  }
}

void CommitLog::clear() {
  db_.execute("PRAGMA synchronous=NORMAL");  // durable at once: the records are in the table
  db_.execute("DELETE FROM commit_log");
  forgotten_through_ = last_seq_;
  db_.execute("PRAGMA wal_checkpoint(TRUNCATE)");  // an empty log leaves an empty WAL
  db_.execute("PRAGMA synchronous=OFF");
}

}  // namespace puzzle_server
