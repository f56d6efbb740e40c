/*
 * Starts the redis-servers, writes a nutcracker configuration that lists their ports, and starts
 * the proxy over them. The constructor returns only after a command has been answered through the
 * proxy, so callers get a working cluster or an exception. Clearing and key lookup go directly to
 * the shards, while the fault methods act on their processes. Tests of one process share an
 * instance through fresh_sharded_redis.
 */
#include "support/sharded_redis.hpp"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "leaderboard_store.hpp"
#include "tests/support/servers/loopback_port.h"

namespace server_test {

ShardedRedis::ShardedRedis() {
  for (int i = 0; i < kShards; ++i) {
    running_.push_back(start_redis());
    shards_.push_back(running_.back()->address);
  }
  proxy_.host = "127.0.0.1";
  proxy_.port = testing_support::ClosedLoopbackPort();
  // Named servers: ketama places keys by the names, so the layout does not
  // depend on the ports of the run. No ejection: a dead shard's keys fail
  // instead of moving to another shard.
  std::ofstream config(dir_.file("nutcracker.yml"));
  config << "puzzles:\n  listen: 127.0.0.1:" << proxy_.port
         << "\n  hash: murmur\n  hash_tag: \"{}\"\n  distribution: ketama\n  redis: true\n"
            "  auto_eject_hosts: false\n  timeout: 1000\n  servers:\n";
  for (int i = 0; i < kShards; ++i) config << "   - 127.0.0.1:" << shards_[i].port << ":1 shard" << i << "\n";
  // Flushes the text to the file before the proxy starts and reads it.
  config.close();
  proxy_process_ = std::make_unique<testing_support::ChildProcess>(
      std::vector<std::string>{NUTCRACKER_PROGRAM, "-c", dir_.file("nutcracker.yml"), "-s",
                               std::to_string(testing_support::ClosedLoopbackPort()), "-a", "127.0.0.1", "-v", "4"},
      dir_.file("nutcracker.log"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Stops early if the proxy exits, since more attempts could not succeed.
  while (std::chrono::steady_clock::now() < deadline && proxy_process_->running()) {
    try {
      puzzle_server::RedisConnection c(proxy_, std::chrono::milliseconds(500));
      c.command({"EXISTS", "probe"});  // passes through to a shard
      return;
    } catch (const puzzle_server::StoreError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  throw std::runtime_error(std::string("cannot start nutcracker (") + NUTCRACKER_PROGRAM +
                           "); is the nutcracker package installed? Its log: " + proxy_log());
}

ShardedRedis::~ShardedRedis() = default;  // ChildProcess kills each by pid

void ShardedRedis::empty() {
  for (const auto& shard : shards_) empty_redis(shard);
}

int ShardedRedis::shard_holding(const std::string& key) {
  for (int i = 0; i < kShards; ++i) {
    puzzle_server::RedisConnection c(shards_[i], std::chrono::milliseconds(2000));
    if (c.command({"EXISTS", key})->integer == 1) return i;
  }
  return -1;
}

void ShardedRedis::kill_shard(int i) { running_[i]->process->kill_now(); }

void ShardedRedis::pause_shard(int i) { ::kill(running_[i]->process->pid(), SIGSTOP); }

void ShardedRedis::resume_shard(int i) { ::kill(running_[i]->process->pid(), SIGCONT); }

// The proxy's configuration names this port, so the replacement must reuse it. The old process has
// to be dead already, because the new one starts before the assignment drops the old.
void ShardedRedis::restart_shard(int i) { running_[i] = start_redis(shards_[i].port); }

std::string ShardedRedis::proxy_log() const {
  std::ifstream in(dir_.file("nutcracker.log"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ShardedRedis& fresh_sharded_redis() {
  // Built on the first call, then reused. Only the data is reset, so a shard that a test killed or
  // paused has to be brought back by that test.
  static ShardedRedis sharded;
  sharded.empty();
  return sharded;
}

}  // namespace server_test
