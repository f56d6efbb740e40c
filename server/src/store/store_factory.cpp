/*
 * Picks the leaderboard backend by the alternative the location holds: a SQLite file, whose folder
 * is created first, or Redis.
 */
#include "store_factory.hpp"

#include <filesystem>

#include "redis_store.hpp"
#include "sqlite_store.hpp"

namespace puzzle_server {

std::unique_ptr<LeaderboardStore> open_store(const DbLocation& location, std::size_t redis_connections) {
  if (const auto* s = std::get_if<SqliteLocation>(&location)) {
    const auto parent = std::filesystem::path(s->path).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent path, so there is no folder to create.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return std::make_unique<SqliteStore>(s->path);
  }
  return std::make_unique<RedisStore>(std::get<RedisAddress>(location), redis_connections);
}

}  // namespace puzzle_server
