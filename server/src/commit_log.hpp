#pragma once
// The SQLite store's commit log: a small SQLite file beside the database
// ("FILE.commit-log") that every group of submissions is appended to in one
// fsynced transaction before any of them is answered. Appending touches a
// couple of pages however scattered the players are, so a group commit costs
// one short fsync; the records table is brought up to date later, off the
// answer path, and its entries are forgotten here once that table write is
// itself committed. At start the store replays whatever is still logged.
#include <cstdint>
#include <functional>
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

  // Appends the records in one transaction and returns once it is committed
  // and fsynced (synchronous=FULL). The same transaction first forgets every
  // entry up to forget_through, which the caller knows is durable elsewhere.
  // Returns the sequence number of the last appended entry. Throws StoreError
  // and appends nothing on failure.
  std::int64_t append(std::span<const RecordWrite> records, std::int64_t forget_through);

  // Every entry still logged, oldest first.
  void for_each(const std::function<void(const RecordWrite&)>& visit);

  // Forgets every entry (after a replay that is durable elsewhere).
  void clear();

 private:
  SqliteDatabase db_;
  SqliteStatement insert_;
  SqliteStatement forget_;
  std::int64_t last_seq_ = 0;
  std::int64_t forgotten_through_ = 0;
};

}  // namespace puzzle_server
