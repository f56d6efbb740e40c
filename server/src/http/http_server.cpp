#include "http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "connection_loop.hpp"

namespace puzzle_server {

namespace {

constexpr int kListenBacklog = 1024;

// Connections beyond the descriptors the process may open would fail in
// accept() and spin; keep the cap below that limit.
std::size_t connection_cap(std::size_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
  const std::size_t usable = limit.rlim_cur > 256 ? limit.rlim_cur - 128 : limit.rlim_cur / 2;
  return std::min(wanted, usable);
}

}  // namespace

HttpServer::HttpServer(HttpSettings settings)
    : settings_(std::move(settings)),
      limiter_(settings_.rate_limit),
      slots_(connection_cap(settings_.max_connections), std::max<std::size_t>(1, settings_.max_connections_per_address)) {
  for (const std::string& proxy : settings_.trusted_proxies) {
    if (auto address = canonical_address(proxy)) trusted_proxies_.insert(*address);
    else spdlog::warn("http: --trusted-proxy needs a numeric address, not '{}'; ignored", proxy);
  }
}

HttpServer::~HttpServer() {
  if (listen_fd_ >= 0) ::close(listen_fd_);
}

void HttpServer::add_route(const std::string& path, RouteHandler handler, RouteOptions options) {
  routes_[path] = Route{std::move(handler), options, {}};
}

void HttpServer::add_deferred_route(const std::string& path, DeferredHandler handler, bool exempt) {
  routes_[path] = Route{{}, RouteOptions{RouteWork::Deferred, exempt}, std::move(handler)};
}

bool HttpServer::bind() {
  sockaddr_storage addr{};
  socklen_t length = 0;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&addr);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
  if (inet_pton(AF_INET, settings_.bind_address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(settings_.port));
    length = sizeof *v4;
  } else if (inet_pton(AF_INET6, settings_.bind_address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(settings_.port));
    length = sizeof *v6;
  } else {
    spdlog::error("http: --bind needs a numeric IPv4 or IPv6 address, not '{}'", settings_.bind_address);
    return false;
  }
  // The reason goes to the log: a port in use and a port below 1024 without
  // the right to it call for different fixes.
  const auto failed = [this](const char* step) {
    spdlog::error("http: {} {}:{}: {}", step, settings_.bind_address, settings_.port, std::strerror(errno));
    return false;
  };
  const int fd = ::socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return failed("cannot open a socket for");
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), length) != 0 || ::listen(fd, kListenBacklog) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
    failed("cannot bind");
    ::close(fd);
    return false;
  }
  listen_fd_ = fd;
  bound_port_ = ntohs(addr.ss_family == AF_INET ? v4->sin_port : v6->sin6_port);
  return true;
}

bool HttpServer::run() {
  if (listen_fd_ < 0) return false;
  ServingContext context{settings_,     routes_,   limiter_,        slots_, stopping_, deferred_out_,
                         buffered_,     buffered_peak_, trusted_proxies_, listen_fd_, nullptr};
  {
    WorkPool pool(settings_.threads);
    context.pool = &pool;
    const std::size_t count = std::max<std::size_t>(1, settings_.io_threads);
    {
      std::lock_guard lock(loops_mutex_);
      for (std::size_t i = 0; i < count; ++i) loops_.push_back(std::make_unique<Loop>(context));
      running_ = true;
    }
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < count; ++i) threads.emplace_back([loop = loops_[i].get()] { loop->run(); });
    loops_[0]->run();  // returns at once if stop() came first
    for (auto& t : threads) t.join();
    // The pool finishes the requests it holds; their answers are dropped with the loops.
  }
  // A deferred reply still to come posts to its loop: keep the loops until
  // the store has answered everything it was given (it answers every queued
  // submission, committed or failed).
  for (int waited = 0; deferred_out_.load() > 0; ++waited) {
    if (waited == 10000) spdlog::warn("http: still waiting for {} answers from the store", deferred_out_.load());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::lock_guard lock(loops_mutex_);
  running_ = false;
  loops_.clear();
  return true;
}

void HttpServer::stop() {
  stopping_ = true;
  std::lock_guard lock(loops_mutex_);
  for (auto& loop : loops_) loop->wake();
}

void HttpServer::wait_until_ready() {
  while (!running_.load() && !stopping_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace puzzle_server
