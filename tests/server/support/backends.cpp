/*
 * Turns a backend choice into an empty location and opens a store on it, so that a suite can
 * switch backends by one parameter.
 */
#include "support/backends.hpp"

#include "store_factory.hpp"
#include "support/redis_instance.hpp"
#include "support/sharded_redis.hpp"

namespace server_test {

puzzle_server::DbLocation fresh_location(Backend backend, const TempDir& dir) {
  // The file name is fixed, so a second call needs another dir to get another database.
  if (backend == Backend::Sqlite) return puzzle_server::SqliteLocation{dir.file("leaderboard.db")};
  if (backend == Backend::RedisShards) return fresh_sharded_redis().proxy();
  return fresh_redis();
}

std::string db_argument(const puzzle_server::DbLocation& location) { return puzzle_server::describe(location); }

std::unique_ptr<puzzle_server::LeaderboardStore> open_fresh_store(Backend backend, const TempDir& dir) {
  return puzzle_server::open_store(fresh_location(backend, dir), 16);
}

}  // namespace server_test
