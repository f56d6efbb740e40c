/*
 * Wraps blocking hiredis contexts, turns their failures into StoreError and lends them out through
 * a bounded pool. A command is queued by append and answered by read_reply; a transport failure in
 * either marks the connection unusable. The lease's destructor hands the connection back, and the
 * pool then keeps it or drops it according to that mark.
 */
#include "redis_connection.hpp"

#include <sys/time.h>

#include "leaderboard_store.hpp"

namespace puzzle_server {

namespace {
// Splits into whole seconds and the rest in microseconds: 1500 ms becomes 1 s and 500000 us.
timeval to_timeval(std::chrono::milliseconds ms) {
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(ms.count() / 1000);
  tv.tv_usec = static_cast<suseconds_t>((ms.count() % 1000) * 1000);
  return tv;
}

// The pointers refer to the callers' bytes, so the views must stay valid until hiredis has
// formatted the command. Explicit lengths let arguments contain zero bytes.
void split_args(const std::vector<std::string_view>& args, std::vector<const char*>& argv,
                std::vector<size_t>& lengths) {
  argv.reserve(args.size());
  lengths.reserve(args.size());
  for (std::string_view a : args) {
    argv.push_back(a.data());
    lengths.push_back(a.size());
  }
}
}  // namespace

RedisConnection::RedisConnection(const RedisAddress& address, std::chrono::milliseconds timeout) {
  context_ = redisConnectWithTimeout(address.host.c_str(), address.port, to_timeval(timeout));
  if (context_ == nullptr || context_->err) {
    // Copied before redisFree, because errstr lives inside the context.
    std::string message = context_ ? context_->errstr : "out of memory";
    redisFree(context_);
    context_ = nullptr;
    throw StoreError("redis: cannot connect to " + address.host + ":" + std::to_string(address.port) +
                     ": " + message);
  }
  redisSetTimeout(context_, to_timeval(timeout));
  try {
    // AUTH goes first, since a server that requires a password refuses SELECT until then.
    if (!address.password.empty()) command({"AUTH", address.password});
    if (address.database != 0) {
      const std::string db = std::to_string(address.database);
      command({"SELECT", db});
    }
  } catch (...) {
    // The destructor does not run for a constructor that throws: close the
    // socket here, or every refused AUTH or SELECT keeps one open.
    redisFree(context_);
    context_ = nullptr;
    throw;
  }
}

RedisConnection::~RedisConnection() { redisFree(context_); }

void RedisConnection::append(const std::vector<std::string_view>& args) {
  std::vector<const char*> argv;
  std::vector<size_t> lengths;
  split_args(args, argv, lengths);
  if (redisAppendCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lengths.data()) !=
      REDIS_OK) {
    usable_ = false;
    throw StoreError(std::string("redis: ") + context_->errstr);
  }
}

RedisReply RedisConnection::read_reply() {
  void* raw = nullptr;
  if (redisGetReply(context_, &raw) != REDIS_OK || raw == nullptr) {
    usable_ = false;
    throw StoreError(std::string("redis: ") + (context_->err ? context_->errstr : "no reply"));
  }
  return RedisReply(static_cast<redisReply*>(raw));
}

RedisReply RedisConnection::command(const std::vector<std::string_view>& args) {
  append(args);
  RedisReply reply = read_reply();
  // An error reply arrived whole, so unlike a transport failure it leaves the connection usable.
  if (reply->type == REDIS_REPLY_ERROR)
    throw StoreError("redis: " + std::string(reply->str, reply->len));
  return reply;
}

RedisPool::RedisPool(RedisAddress address, std::size_t max_connections, std::chrono::milliseconds timeout)
    : address_(std::move(address)), max_connections_(max_connections), timeout_(timeout) {}

RedisPool::Lease RedisPool::acquire() {
  std::unique_lock lock(mutex_);
  available_.wait(lock, [this] { return !idle_.empty() || open_ < max_connections_; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
  }
  // The slot is counted before the lock is released, so threads connecting at the same time cannot
  // exceed the limit, and a slow connect does not hold up the others.
  ++open_;
  lock.unlock();
  try {
    return Lease(*this, std::make_unique<RedisConnection>(address_, timeout_));
  } catch (...) {
    lock.lock();
    --open_;
    available_.notify_one();
    throw;
  }
}

void RedisPool::give_back(std::unique_ptr<RedisConnection> connection) {
  std::lock_guard lock(mutex_);
  if (connection->usable()) {
    idle_.push_back(std::move(connection));
  } else {
    --open_;  // dropped; the next acquire opens a fresh one
  }
  // Either outcome lets one waiter go on: with the idle connection, or with the freed slot.
  available_.notify_one();
}

}  // namespace puzzle_server
