#pragma once
// The two storage backends, so that one suite runs against both.
#include <memory>
#include <ostream>
#include <string>

#include "db_location.hpp"
#include "leaderboard_store.hpp"
#include "support/temp_dir.hpp"

namespace server_test {

// RedisShards: three redis-servers behind a sharding proxy (support/sharded_redis.hpp).
enum class Backend { Sqlite, Redis, RedisShards };

inline std::string backend_label(Backend b) {
  return b == Backend::Sqlite ? "Sqlite" : b == Backend::Redis ? "Redis" : "RedisShards";
}
inline std::ostream& operator<<(std::ostream& os, Backend b) { return os << backend_label(b); }

// A fresh, empty store location for backend: a file in dir, or the emptied private Redis (or shards).
puzzle_server::DbLocation fresh_location(Backend backend, const TempDir& dir);

// The --db text of a location.
std::string db_argument(const puzzle_server::DbLocation& location);

std::unique_ptr<puzzle_server::LeaderboardStore> open_fresh_store(Backend backend, const TempDir& dir);

}  // namespace server_test
