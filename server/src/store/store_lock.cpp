#include "store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "leaderboard_store.hpp"

namespace puzzle_server {

StoreLock::StoreLock(const std::string& store_path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(store_path, ignored))
    throw StoreError("sqlite: cannot open " + store_path + ": it is a folder, not a file");
  const std::string path = store_path + ".lock";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw StoreError("sqlite: cannot open " + path + ": " + std::strerror(errno));
  // flock, not fcntl: it is held per open file, so a second store in this
  // process is refused too, and it never touches SQLite's own fcntl locks.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK)
      throw StoreError("sqlite: the store is in use by another puzzle-server (" + path + " is locked)");
    throw StoreError("sqlite: cannot lock " + path + ": " + std::strerror(error));
  }
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace puzzle_server
