#pragma once
// hiredis connections: one RAII connection, and a small pool so that request
// threads never share one (a hiredis context is not thread-safe).
#include <hiredis/hiredis.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace puzzle_server {

struct RedisAddress {
  std::string host = "127.0.0.1";
  int port = 6379;
  int database = 0;
  std::string password;  // from the environment, never logged
};

struct ReplyDeleter {
  void operator()(redisReply* r) const { freeReplyObject(r); }
};
using RedisReply = std::unique_ptr<redisReply, ReplyDeleter>;

class RedisConnection {
 public:
  RedisConnection(const RedisAddress& address, std::chrono::milliseconds timeout);
  ~RedisConnection();
  RedisConnection(const RedisConnection&) = delete;
  RedisConnection& operator=(const RedisConnection&) = delete;

  // One command, arguments passed binary-safe. Throws StoreError on a
  // transport failure or an error reply.
  RedisReply command(const std::vector<std::string_view>& args);

  // Pipelining: queue any number of commands, then read their replies in order.
  void append(const std::vector<std::string_view>& args);
  RedisReply read_reply();  // an error reply is returned, not thrown

  // False once a transport error happened: the connection must be dropped.
  bool usable() const { return usable_; }

 private:
  redisContext* context_ = nullptr;
  bool usable_ = true;
};

class RedisPool {
 public:
  RedisPool(RedisAddress address, std::size_t max_connections, std::chrono::milliseconds timeout);

  class Lease {
   public:
    Lease(RedisPool& pool, std::unique_ptr<RedisConnection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    Lease(Lease&&) = default;
    ~Lease() {
      if (connection_) pool_->give_back(std::move(connection_));
    }
    RedisConnection* operator->() { return connection_.get(); }
    RedisConnection& operator*() { return *connection_; }

   private:
    RedisPool* pool_;
    std::unique_ptr<RedisConnection> connection_;
  };

  // Waits for a free connection, or opens a new one while under the limit.
  Lease acquire();

 private:
  void give_back(std::unique_ptr<RedisConnection> connection);

  RedisAddress address_;
  std::size_t max_connections_;
  std::chrono::milliseconds timeout_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<RedisConnection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace puzzle_server
