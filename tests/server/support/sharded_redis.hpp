#pragma once
// Three private redis-servers behind a nutcracker proxy that shards by the
// hash tag in braces, all on free loopback ports with their own directories.
// Shards can be killed and started again on their port.
#include <memory>
#include <string>
#include <vector>

#include "support/redis_instance.hpp"

namespace server_test {

class ShardedRedis {
 public:
  static constexpr int kShards = 3;

  // Throws std::runtime_error when a server or the proxy cannot be started.
  ShardedRedis();
  ~ShardedRedis();

  const puzzle_server::RedisAddress& proxy() const { return proxy_; }
  const puzzle_server::RedisAddress& shard(int i) const { return shards_[i]; }
  // Empties every shard (the proxy passes no FLUSHALL on).
  void empty();
  // The shard holding key, asked of each shard directly; -1 when none has it.
  int shard_holding(const std::string& key);
  void kill_shard(int i);
  // SIGSTOP: the shard keeps its connections open and answers nothing (a hung server); SIGCONT.
  void pause_shard(int i);
  void resume_shard(int i);
  void restart_shard(int i);
  std::string proxy_log() const;

 private:
  TempDir dir_;
  std::vector<std::unique_ptr<RunningRedis>> running_;
  std::vector<puzzle_server::RedisAddress> shards_;
  std::unique_ptr<testing_support::ChildProcess> proxy_process_;
  puzzle_server::RedisAddress proxy_;
};

// The process's shared instance, emptied for the calling test.
ShardedRedis& fresh_sharded_redis();

}  // namespace server_test
