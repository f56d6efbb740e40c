#pragma once
// A private redis-server for the tests of this process, on a free loopback
// port, without persistence, started on first use and killed at exit.
#include <string>

#include "redis_connection.hpp"

namespace server_test {

// The instance's address, emptied (FLUSHALL) for the calling test. Throws
// std::runtime_error with the reason when redis-server cannot be started.
puzzle_server::RedisAddress fresh_redis();

}  // namespace server_test
