#pragma once
// The HTTP layer: a small event-driven HTTP/1.1 server for GET requests.
// A few connection threads own every socket (epoll); a slow or idle client
// costs a socket and a buffer, never a thread. Routes that answer from memory
// run on the connection thread; routes that wait on the store run on a pool
// of worker threads. Limits: connections in all and per client address, an
// absolute deadline for a request's head, an idle limit between kept-alive
// requests, and the sizes in HttpLimits. Every answer is whole (no ranges),
// every error body JSON, every request logged.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "answer.hpp"
#include "connection_slots.hpp"
#include "http_request.hpp"
#include "query_fields.hpp"
#include "rate_limiter.hpp"

namespace puzzle_server {

struct HttpSettings {
  std::string bind_address = "127.0.0.1";
  int port = 8080;               // 0: any free port (see bound_port)
  std::size_t threads = 64;      // workers for routes that wait on the store
  std::size_t io_threads = 4;    // connection threads
  std::size_t keep_alive_requests = 10000;
  int keep_alive_seconds = 5;    // idle time allowed between requests
  int header_timeout_seconds = 10;  // a request's head must arrive within this, however it trickles
  std::size_t max_connections = 10000;
  std::size_t max_connections_per_address = 128;
  // The connections' buffers together (received requests, unsent answers);
  // beyond it the clients that stopped reading earliest are closed.
  std::size_t memory_budget = 128 * 1024 * 1024;
  // Reverse proxies (numeric addresses): for their requests the client is
  // the one X-Forwarded-For or Forwarded names; others' such headers are ignored.
  std::vector<std::string> trusted_proxies;
  HttpLimits limits;
  RateLimit rate_limit;
};

struct RouteRequest {
  const QueryFields& query;
  const std::string& remote_addr;
  // Why the query string could not be read (a bad escape, a second '='), or
  // null. Each route answers that in its own way.
  const std::string* query_error = nullptr;
};

using RouteHandler = std::function<Answer(const RouteRequest&)>;
// Answers later, by calling reply once from any thread (the store's own,
// for a queued submission). Runs on the connection thread, so it must not block.
using Reply = std::function<void(Answer)>;
using DeferredHandler = std::function<void(const RouteRequest&, Reply reply)>;

enum class RouteWork {
  InMemory,      // answers at once: runs on the connection thread
  WaitsOnStore,  // may wait on disk or network: runs on a worker
  Deferred,      // hands the work to the store and answers when it is done (add_deferred_route)
};

struct RouteOptions {
  RouteWork work = RouteWork::InMemory;
  bool exempt_from_rate_limit = false;  // for operators' probes such as /healthz
};

class HttpServer {
 public:
  explicit HttpServer(HttpSettings settings);
  ~HttpServer();

  void add_route(const std::string& path, RouteHandler handler, RouteOptions options = {});
  void add_deferred_route(const std::string& path, DeferredHandler handler, bool exempt_from_rate_limit = false);

  // Binds the listening socket; returns false when the address is unusable.
  bool bind();
  int bound_port() const { return bound_port_; }
  // Serves until stop(); call bind() first.
  bool run();
  void stop();
  // Blocks until run() has started accepting.
  void wait_until_ready();
  // Bytes the open connections' buffers hold (what memory_budget bounds).
  std::size_t buffered_bytes() const { return buffered_.load(); }

  struct Route {
    RouteHandler handler;
    RouteOptions options;
    DeferredHandler deferred;  // for RouteWork::Deferred
  };
  class Loop;

 private:
  HttpSettings settings_;
  RateLimiter limiter_;
  ConnectionSlots slots_;
  std::unordered_map<std::string, Route> routes_;
  std::unordered_set<std::string> trusted_proxies_;  // canonical text
  int listen_fd_ = -1;
  int bound_port_ = 0;
  std::atomic<bool> running_{false};
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> deferred_out_{0};  // deferred requests not yet replied to
  std::atomic<std::size_t> buffered_{0};
  std::atomic<std::size_t> buffered_peak_{0};
  std::mutex loops_mutex_;  // stop() may come from any thread
  std::vector<std::unique_ptr<Loop>> loops_;
};

}  // namespace puzzle_server
