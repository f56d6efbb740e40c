/*
 * Starts throwaway redis-server child processes and counts one as up only when a PING over a real
 * connection succeeds. fresh_redis keeps one instance in a function static, starts it on first use
 * and empties it on every call, so an address obtained earlier in the process points at the same,
 * now emptied, server.
 */
#include "support/redis_instance.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "leaderboard_store.hpp"
#include "tests/support/servers/loopback_port.h"

namespace server_test {

using testing_support::ChildProcess;

bool answers_ping(const puzzle_server::RedisAddress& address) {
  try {
    // A StoreError from connecting or from the command both mean no answer; other exceptions pass
    // through.
    puzzle_server::RedisConnection c(address, std::chrono::milliseconds(200));
    c.command({"PING"});
    return true;
  } catch (const puzzle_server::StoreError&) {
    return false;
  }
}

std::unique_ptr<RunningRedis> start_redis(int port) {
  auto redis = std::make_unique<RunningRedis>();
  for (int attempt = 0; attempt < 5; ++attempt) {
    redis->address.host = "127.0.0.1";
    // With port 0 every attempt picks a new port, so losing one to another process costs a single
    // attempt.
    redis->address.port = port != 0 ? port : testing_support::ClosedLoopbackPort();
    const std::string log = redis->dir.file("redis.log");
    redis->process = std::make_unique<ChildProcess>(
        std::vector<std::string>{REDIS_SERVER_PROGRAM, "--port", std::to_string(redis->address.port), "--bind",
                                 "127.0.0.1", "--save", "", "--appendonly", "no", "--dir", redis->dir.path().string(),
                                 "--daemonize", "no", "--loglevel", "warning"},
        log);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline && redis->process->running()) {
      if (answers_ping(redis->address)) return redis;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    redis->process->kill_now();  // exited (port taken, or no such program) or too slow: try again
    if (port != 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the port may still be closing
  }
  throw std::runtime_error(std::string("cannot start a private redis-server (") + REDIS_SERVER_PROGRAM +
                           "); is the redis-server package installed? (deps/debian-packages.txt lists it)");
}

void empty_redis(const puzzle_server::RedisAddress& address) {
  puzzle_server::RedisConnection c(address, std::chrono::milliseconds(2000));
  c.command({"FLUSHALL"});
  // FLUSHALL removes keys but leaves cached Lua scripts, hence the second command.
  c.command({"SCRIPT", "FLUSH"});
}

puzzle_server::RedisAddress fresh_redis() {
  // If start_redis throws, the static stays uninitialised and the next call tries again.
  static std::unique_ptr<RunningRedis> redis = start_redis();
  empty_redis(redis->address);
  return redis->address;
}

}  // namespace server_test
