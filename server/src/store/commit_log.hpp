#pragma once
// The SQLite store's commit log: a small SQLite file beside the database
// ("FILE.commit-log") that every group of submissions is appended to in one
// transaction, and that is fsynced (sync()) before any of them is answered.
// Appending and syncing are separate steps so that the next group can be
// appended while the last one's fsync is under way; one fsync then makes
// every group appended before it durable. Appending touches a
// couple of pages however scattered the players are, so a group commit costs
// one short fsync; the records table is brought up to date later, off the
// answer path, and its entries are forgotten here once that table write is
// itself committed. At start the store replays whatever is still logged.
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "leaderboard_types.hpp"
#include "sqlite_database.hpp"

namespace puzzle_server {

// A player's merged record as it is to be stored in the records table.
struct RecordWrite {
  BoardId board;
  std::string key;
  StoredRecord record;
  std::int64_t updated_at = 0;  // unix seconds
};

class CommitLog {
 public:
  // The log that belongs to the database at database_path.
  static std::string path_for(const std::string& database_path);

  explicit CommitLog(const std::string& path);
  ~CommitLog();
  CommitLog(const CommitLog&) = delete;
  CommitLog& operator=(const CommitLog&) = delete;

  // Appends the records in one transaction and returns once it is committed,
  // not yet fsynced. The same transaction first forgets every entry up to
  // forget_through, which the caller knows is durable elsewhere. Returns the
  // sequence number of the last appended entry. Throws StoreError and appends
  // nothing on failure. Only one thread appends.
  std::int64_t append(std::span<const RecordWrite> records, std::int64_t forget_through);

  // Makes every transaction appended before the call durable (fdatasync of
  // the log's WAL file). May run on another thread while append() does.
  // Throws StoreError when the disk refuses.
  void sync();

  // Every entry still logged, oldest first.
  void for_each(const std::function<void(const RecordWrite&)>& visit);

  // Forgets every entry (after a replay that is durable elsewhere).
  void clear();

 private:
  void checkpoint_if_due();

  std::string wal_path_;
  SqliteDatabase db_;
  SqliteStatement insert_;
  SqliteStatement forget_;
  std::int64_t last_seq_ = 0;
  std::int64_t forgotten_through_ = 0;
  int wal_frames_ = 0;  // frames in the WAL after the last commit (from the WAL hook)
  int wal_fd_ = -1;      // opened by the first sync()
  std::mutex wal_fd_mutex_;
};

}  // namespace puzzle_server
