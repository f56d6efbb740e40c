#pragma once
// One process at a time on a SQLite store. Each process keeps its own rank
// index and numbers its commit-log entries itself, so a second one on the
// same files would answer stale ranks and fail every save; it is refused
// when it opens the store instead.
#include <string>

namespace puzzle_server {

class StoreLock {
 public:
  // Takes an exclusive lock on the file `store_path` + ".lock" (created if
  // missing); throws StoreError when another holder has it, or when the store
  // path names a folder (no lock file is then made beside it).
  explicit StoreLock(const std::string& store_path);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace puzzle_server
