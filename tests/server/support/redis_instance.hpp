#pragma once
// Private redis-servers for the tests of this process, on loopback ports,
// without persistence, each in its own directory, killed at exit.
#include <memory>
#include <string>

#include "redis_connection.hpp"
#include "support/temp_dir.hpp"
#include "tests/support/servers/child_process.h"

namespace server_test {

struct RunningRedis {
  TempDir dir;
  std::unique_ptr<testing_support::ChildProcess> process;
  puzzle_server::RedisAddress address;
};

// A redis-server that answers PING, on `port` or (0) on a free one. Throws
// std::runtime_error with the reason when it cannot be started.
std::unique_ptr<RunningRedis> start_redis(int port = 0);

bool answers_ping(const puzzle_server::RedisAddress& address);

// FLUSHALL and SCRIPT FLUSH, straight to the server.
void empty_redis(const puzzle_server::RedisAddress& address);

// The address of this process's shared instance, emptied for the calling test.
puzzle_server::RedisAddress fresh_redis();

}  // namespace server_test
