#pragma once
// The HTTP layer: cpp-httplib configured for many requests per kept-alive
// connection with TCP_NODELAY, GET only (anything else 405), the per-address
// rate limit (429), JSON bodies for every error, and the access log.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "answer.hpp"
#include "query_fields.hpp"
#include "rate_limiter.hpp"

namespace httplib {
class Server;
}

namespace puzzle_server {

struct HttpSettings {
  std::string bind_address = "127.0.0.1";
  int port = 8080;  // 0: any free port (see bound_port)
  std::size_t threads = 64;  // one per open connection being served
  std::size_t keep_alive_requests = 10000;
  int keep_alive_seconds = 5;
  int read_timeout_seconds = 5;
  RateLimit rate_limit;
};

struct RouteRequest {
  const QueryFields& query;
  const std::string& remote_addr;
};

using RouteHandler = std::function<Answer(const RouteRequest&)>;

class HttpServer {
 public:
  explicit HttpServer(HttpSettings settings);
  ~HttpServer();

  // exempt_from_rate_limit: for operators' probes such as /healthz.
  void add_route(const std::string& path, RouteHandler handler, bool exempt_from_rate_limit = false);

  // Binds the listening socket; returns false when the address is unusable.
  bool bind();
  int bound_port() const { return bound_port_; }
  // Serves until stop(); call bind() first.
  bool run();
  void stop();
  // Blocks until run() has started accepting.
  void wait_until_ready();

 private:
  struct Route {
    RouteHandler handler;
    bool exempt;
  };

  void configure();

  HttpSettings settings_;
  std::unique_ptr<httplib::Server> server_;
  RateLimiter limiter_;
  std::unordered_map<std::string, Route> routes_;
  int bound_port_ = 0;
};

}  // namespace puzzle_server
