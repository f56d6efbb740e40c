#include "http_server.hpp"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <optional>
#include <thread>

#include "access_log.hpp"

#include <sys/socket.h>

namespace puzzle_server {

namespace {

constexpr int kListenBacklog = 1024;

// The library listens with a backlog of 5, which drops connections under a
// burst of clients; Linux lets a listening socket be given a new backlog.
class TunedServer : public httplib::Server {
 public:
  void widen_backlog(int backlog) { ::listen(svr_sock_, backlog); }
};

// A request is served start to end on one pool thread, so its start time can
// wait here for the access log line.
thread_local std::optional<std::chrono::steady_clock::time_point> request_start;

void write_answer(const Answer& answer, httplib::Response& res) {
  res.status = answer.status;
  for (const auto& [name, value] : answer.headers) res.set_header(name, value);
  res.set_content(answer.body, answer.content_type);
}

const char* message_for(int status) {
  switch (status) {
    case 400: return "bad request";
    case 404: return "not found";
    case 405: return "method not allowed";
    case 413: return "request too large";
    case 414: return "request line too long";
    case 429: return "too many requests";
    case 503: return "service unavailable";
    default: return status >= 500 ? "server error" : "request refused";
  }
}

}  // namespace

HttpServer::HttpServer(HttpSettings settings)
    : settings_(std::move(settings)), server_(std::make_unique<TunedServer>()),
      limiter_(settings_.rate_limit) {
  configure();
}

HttpServer::~HttpServer() = default;

void HttpServer::add_route(const std::string& path, RouteHandler handler, bool exempt) {
  routes_[path] = Route{std::move(handler), exempt};
}

void HttpServer::configure() {
  httplib::Server& s = *server_;
  // Nagle's algorithm and the library's five requests per connection cap
  // throughput at a few hundred requests a second; the app's requests are small.
  s.set_tcp_nodelay(true);
  s.set_keep_alive_max_count(settings_.keep_alive_requests);
  s.set_keep_alive_timeout(settings_.keep_alive_seconds);
  s.set_read_timeout(settings_.read_timeout_seconds, 0);
  s.set_write_timeout(settings_.read_timeout_seconds, 0);
  s.set_payload_max_length(64 * 1024);  // GET only: nothing needs a body
  const std::size_t threads = std::max<std::size_t>(1, settings_.threads);
  s.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };

  // All dispatching happens here, before the library reads any body, so a
  // refused method never costs more than its headers.
  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    request_start = std::chrono::steady_clock::now();
    if (req.method != "GET") {
      Answer a = error_answer(405, "only GET is served");
      a.headers.emplace_back("Allow", "GET");
      // A body we do not read would be taken for the next request.
      if (req.has_header("Content-Length") || req.has_header("Transfer-Encoding"))
        a.headers.emplace_back("Connection", "close");
      write_answer(a, res);
      return httplib::Server::HandlerResponse::Handled;
    }
    const auto route = routes_.find(req.path);
    const bool exempt = route != routes_.end() && route->second.exempt;
    if (!exempt && !limiter_.allow(req.remote_addr)) {
      Answer a = error_answer(429, "too many requests from this address");
      a.headers.emplace_back("Retry-After", "1");
      write_answer(a, res);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (route == routes_.end()) {
      write_answer(error_answer(404, "no such path"), res);
      return httplib::Server::HandlerResponse::Handled;
    }
    try {
      write_answer(route->second.handler(RouteRequest{req.params, req.remote_addr}), res);
    } catch (const std::exception& e) {
      spdlog::error("path {}: {}", req.path, e.what());
      write_answer(error_answer(503, "the server cannot answer now"), res);
    }
    return httplib::Server::HandlerResponse::Handled;
  });

  // Errors the library answers itself (a malformed request, an over-long
  // line) get the same JSON shape as ours.
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content(error_answer(res.status, message_for(res.status)).body, kJsonType);
  });
  s.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      spdlog::error("path {}: {}", req.path, e.what());
    } catch (...) {
      spdlog::error("path {}: unknown failure", req.path);
    }
    write_answer(error_answer(503, "the server cannot answer now"), res);
  });

  s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    AccessRecord record{req.remote_addr, req.method, req.path, res.status, res.body.size(), {}, {}};
    if (request_start) {
      record.duration = std::chrono::duration_cast<std::chrono::microseconds>(
          std::chrono::steady_clock::now() - *request_start);
      request_start.reset();
    }
    const auto key = req.params.find("key");
    if (key != req.params.end()) record.key = key->second;
    spdlog::info("{}", format_access_line(record));
  });
}

bool HttpServer::bind() {
  if (settings_.port == 0) {
    bound_port_ = server_->bind_to_any_port(settings_.bind_address);
    if (bound_port_ <= 0) return false;
  } else {
    if (!server_->bind_to_port(settings_.bind_address, settings_.port)) return false;
    bound_port_ = settings_.port;
  }
  static_cast<TunedServer&>(*server_).widen_backlog(kListenBacklog);
  return true;
}

bool HttpServer::run() { return server_->listen_after_bind(); }

void HttpServer::stop() { server_->stop(); }

void HttpServer::wait_until_ready() {
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace puzzle_server
