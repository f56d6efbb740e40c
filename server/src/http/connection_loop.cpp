#include "connection_loop.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <spdlog/spdlog.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "access_log.hpp"
#include "http_response.hpp"
#include "validation.hpp"

namespace puzzle_server {

namespace {

// Back-pressure: while a connection's unsent answers pass this, it reads and
// parses nothing more; it goes on (with what it already holds) once the
// client has taken them.
constexpr std::size_t kPendingOutputBound = 32 * 1024;
// A buffer larger than this is given back to the allocator once it empties,
// so that a flood leaves no memory behind.
constexpr std::size_t kKeptCapacity = 16 * 1024;
constexpr std::size_t kReadChunk = 16 * 1024;
// Buffers that once held this much in all are handed back (malloc_trim) once
// three quarters of it are free again.
constexpr std::size_t kTrimAfter = 16 * 1024 * 1024;
constexpr auto kSweepInterval = std::chrono::milliseconds(250);

std::string address_text(const sockaddr_storage& addr) {
  char text[INET6_ADDRSTRLEN] = "";
  if (addr.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(addr).sin_addr, text, sizeof text);
  else if (addr.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(addr).sin6_addr, text, sizeof text);
  return text;
}

void log_access(const std::string& remote, std::string_view method, std::string_view path, const Answer& answer,
                std::chrono::steady_clock::time_point start, const QueryFields* fields) {
  if (!spdlog::should_log(spdlog::level::info)) return;
  AccessRecord record{remote, method, path, answer.status, answer.body.size(), {}, {}};
  record.duration =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  if (fields) {
    if (auto key = fields->find("key"); key != fields->end()) record.key = key->second;
  }
  spdlog::info("{}", format_access_line(record));
}

Answer run_route(const HttpServer::Route& route, const QueryFields& fields, const std::string& query_error,
                 const std::string& remote, const std::string& path) {
  try {
    return route.handler(RouteRequest{fields, remote, query_error.empty() ? nullptr : &query_error});
  } catch (const std::exception& e) {
    spdlog::error("path {}: {}", path, e.what());
  } catch (...) {
    spdlog::error("path {}: unknown failure", path);
  }
  return error_answer(503, "the server cannot answer now");
}

}  // namespace

struct HttpServer::Loop::Connection {
  int fd = -1;
  std::uint64_t id = 0;
  std::string remote;
  bool trusted_proxy = false;  // its requests name their client (X-Forwarded-For, Forwarded)
  std::string in;          // received; the bytes from in_at on are not answered yet
  std::size_t in_at = 0;
  std::string out;         // answers not yet written
  std::size_t out_sent = 0;
  std::size_t served = 0;
  std::size_t accounted = 0;  // the buffers' capacity, as counted in the memory budget
  bool working = false;  // a worker is answering its request; nothing else is read meanwhile
  bool closing = false;  // no more requests: close once the answers are written
  bool blocked = false;  // the socket took no more of its answers (EAGAIN) since blocked_since
  Clock::time_point blocked_since;
  Clock::time_point deadline;

  bool has_unread() const { return in_at < in.size(); }
  std::size_t pending() const { return out.size() - out_sent; }
  void drop_input() {
    in.clear();
    in_at = 0;
  }
};

HttpServer::Loop::Loop(ServingContext& context) : context_(context) {
  epoll_fd_ = epoll_create1(EPOLL_CLOEXEC);
  wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll_fd_ < 0 || wake_fd_ < 0) throw std::runtime_error("http: cannot create an epoll loop");
  epoll_event wake{};
  wake.events = EPOLLIN;
  wake.data.fd = wake_fd_;
  epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, wake_fd_, &wake);
  // Every loop waits on the one listening socket; EPOLLEXCLUSIVE wakes only
  // one of them per new connection, and each accepts one at a time, so the
  // connections spread over the loops.
  epoll_event listen{};
  listen.events = EPOLLIN | EPOLLEXCLUSIVE;
  listen.data.fd = context_.listen_fd;
  epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, context_.listen_fd, &listen);
}

HttpServer::Loop::~Loop() {
  for (auto& [fd, c] : connections_) {
    ::close(fd);
    context_.slots.give_back(c->remote);
    context_.buffered.fetch_sub(c->accounted);
  }
  ::close(wake_fd_);
  ::close(epoll_fd_);
}

void HttpServer::Loop::wake() {
  const std::uint64_t one = 1;
  (void)!::write(wake_fd_, &one, sizeof one);
}

void HttpServer::Loop::run() {
  epoll_event events[256];
  auto next_sweep = Clock::now() + kSweepInterval;
  while (!context_.stopping.load()) {
    const int n = epoll_wait(epoll_fd_, events, 256, static_cast<int>(kSweepInterval.count()));
    for (int i = 0; i < n; ++i) {
      const int fd = events[i].data.fd;
      if (fd == context_.listen_fd) {
        accept_one();
      } else if (fd == wake_fd_) {
        std::uint64_t count;
        (void)!::read(wake_fd_, &count, sizeof count);
        take_completions();
      } else if (auto it = connections_.find(fd); it != connections_.end()) {
        on_event(*it->second, events[i].events);
      }
    }
    if (context_.buffered.load() > context_.settings.memory_budget) shed_slow_readers();
    const auto now = Clock::now();
    if (now >= next_sweep) {
      sweep(now);
      next_sweep = now + kSweepInterval;
    }
  }
}

void HttpServer::Loop::accept_one() {
  sockaddr_storage addr{};
  socklen_t length = sizeof addr;
  const int fd = accept4(context_.listen_fd, reinterpret_cast<sockaddr*>(&addr), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) {
    if (errno == EMFILE || errno == ENFILE) spdlog::warn("http: out of file descriptors; a connection waits");
    return;
  }
  std::string remote = address_text(addr);
  const bool trusted = context_.trusted_proxies.contains(remote);
  auto taken = context_.slots.take(remote, !trusted);
  // At the cap in all, the longest-idle kept-alive connection makes room.
  if (taken == ConnectionSlots::Taken::TotalFull && close_longest_idle()) taken = context_.slots.take(remote, !trusted);
  if (taken != ConnectionSlots::Taken::Yes) {
    // Over the cap for this address (or in all): a short answer, then closed.
    const std::string refusal = format_response(
        error_answer(503, taken == ConnectionSlots::Taken::AddressFull ? "too many connections from this address"
                                                                        : "the server is full, try again later"),
        false, false);
    (void)!::send(fd, refusal.data(), refusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
    return;
  }
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  auto c = std::make_unique<Connection>();
  c->fd = fd;
  c->id = next_id_++;
  c->remote = std::move(remote);
  c->trusted_proxy = trusted;
  c->deadline = Clock::now() + std::chrono::seconds(context_.settings.header_timeout_seconds);
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;
  ev.data.fd = fd;
  if (epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &ev) != 0) {
    context_.slots.give_back(c->remote);
    ::close(fd);
    return;
  }
  connections_.emplace(fd, std::move(c));
}

void HttpServer::Loop::on_event(Connection& c, std::uint32_t events) {
  if (events & EPOLLERR) {
    close(c);
    return;
  }
  if (c.working) {  // read again once the answer is out; earlier answers still go
    if (flush(c)) account(c);
    return;
  }
  serve(c);
}

void HttpServer::Loop::serve(Connection& c) {
  char buffer[kReadChunk];
  for (;;) {
    answer_buffered(c);
    if (c.pending() >= kPendingOutputBound) {
      if (!flush(c)) return;
      if (c.pending() > 0) break;  // EPOLLOUT resumes
      continue;                    // taken: answer what is held, then read on
    }
    if (c.working || c.closing) break;
    const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
    if (n > 0) {
      // The head deadline runs from the first byte of a request, not from the latest one.
      if (!c.has_unread()) c.deadline = Clock::now() + std::chrono::seconds(context_.settings.header_timeout_seconds);
      if (c.in_at > 0) {
        c.in.erase(0, c.in_at);
        c.in_at = 0;
      }
      c.in.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) {
      c.closing = true;  // the client is done; a partial request is dropped
      c.drop_input();
      break;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    close(c);
    return;
  }
  if (!flush(c)) return;
  if (c.closing && c.out.empty()) {
    close(c);
    return;
  }
  account(c);
}

void HttpServer::Loop::account(Connection& c) {
  if (!c.has_unread() && c.in.capacity() > kKeptCapacity) {
    std::string().swap(c.in);
    c.in_at = 0;
  }
  const std::size_t now = c.in.capacity() + c.out.capacity();
  if (now == c.accounted) return;
  if (now > c.accounted) {
    const std::size_t total = context_.buffered.fetch_add(now - c.accounted) + (now - c.accounted);
    if (total > context_.buffered_peak.load(std::memory_order_relaxed))
      context_.buffered_peak.store(total, std::memory_order_relaxed);
  } else {
    context_.buffered.fetch_sub(c.accounted - now);
  }
  c.accounted = now;
}

void HttpServer::Loop::shed_slow_readers() {
  // The connections whose client stopped reading earliest go first.
  std::vector<Connection*> blocked;
  for (auto& [fd, c] : connections_)
    if (c->blocked) blocked.push_back(c.get());
  std::sort(blocked.begin(), blocked.end(),
            [](const Connection* a, const Connection* b) { return a->blocked_since < b->blocked_since; });
  for (Connection* c : blocked) {
    if (context_.buffered.load() <= context_.settings.memory_budget) break;
    ++shed_;
    close(*c);
  }
}

bool HttpServer::Loop::close_longest_idle() {
  // Idle: kept alive between requests, with nothing received or unsent. The
  // earliest deadline among them is the one that has idled longest.
  Connection* oldest = nullptr;
  for (auto& [fd, c] : connections_) {
    if (c->served == 0 || c->working || c->closing || c->has_unread() || c->pending() > 0) continue;
    if (!oldest || c->deadline < oldest->deadline) oldest = c.get();
  }
  if (!oldest) return false;
  close(*oldest);
  return true;
}

void HttpServer::Loop::answer_now(Connection& c, const Answer& answer, bool keep_alive, bool http_1_0) {
  queue_answer(c, format_response(answer, keep_alive, http_1_0), keep_alive);
}

void HttpServer::Loop::queue_answer(Connection& c, std::string_view bytes, bool keep_alive) {
  c.out += bytes;
  if (!keep_alive) {
    c.closing = true;
    c.drop_input();  // nothing after a closing answer is run
  }
  const auto& s = context_.settings;
  c.deadline =
      Clock::now() + std::chrono::seconds(c.has_unread() ? s.header_timeout_seconds : s.keep_alive_seconds);
}

void HttpServer::Loop::answer_buffered(Connection& c) {
  const HttpSettings& settings = context_.settings;
  while (!c.working && !c.closing && c.has_unread() && c.pending() < kPendingOutputBound) {
    const auto start = Clock::now();
    ParsedRequest parsed = parse_request(std::string_view(c.in).substr(c.in_at), settings.limits);
    if (parsed.outcome == ParsedRequest::Outcome::Incomplete) return;
    if (parsed.outcome == ParsedRequest::Outcome::Bad) {
      const Answer a = error_answer(parsed.status, parsed.message);
      log_access(c.remote, "-", "-", a, start, nullptr);
      answer_now(c, a, false, false);
      return;
    }
    c.in_at += parsed.consumed;
    const HttpRequest& r = parsed.request;
    // Who the request is from, for the rate limit, the routes and the log.
    const std::string& client = c.trusted_proxy && !r.forwarded_for.empty() ? r.forwarded_for : c.remote;
    ++c.served;
    const bool keep_alive = r.keep_alive && c.served < settings.keep_alive_requests && !context_.stopping.load();

    if (r.method != "GET") {
      Answer a = error_answer(405, "only GET is served");
      a.headers.emplace_back("Allow", "GET");
      log_access(client, r.method, r.path, a, start, nullptr);
      answer_now(c, a, false, r.http_1_0);  // a body we do not read must not be taken for a request
      return;
    }
    if (r.has_body) {
      const Answer a = error_answer(400, "a GET request carries no body");
      log_access(client, r.method, r.path, a, start, nullptr);
      answer_now(c, a, false, r.http_1_0);
      return;
    }
    const auto route = context_.routes.find(r.path);
    const bool exempt = route != context_.routes.end() && route->second.options.exempt_from_rate_limit;
    Answer refusal;
    if (!exempt && !context_.limiter.allow(client)) {
      refusal = error_answer(429, "too many requests from this address");
      refusal.headers.emplace_back("Retry-After", "1");
    } else if (route == context_.routes.end()) {
      refusal = error_answer(404, "no such path");
    }
    if (refusal.status != 200) {
      log_access(client, r.method, r.path, refusal, start, nullptr);
      answer_now(c, refusal, keep_alive, r.http_1_0);
      continue;
    }
    QueryFields fields;
    std::string query_error;
    try {
      fields = parse_query(r.query);
    } catch (const ValidationError& e) {
      query_error = e.what();
    }
    if (route->second.options.work == RouteWork::InMemory || context_.pool == nullptr) {
      const Answer a = run_route(route->second, fields, query_error, client, r.path);
      log_access(client, r.method, r.path, a, start, &fields);
      answer_now(c, a, keep_alive, r.http_1_0);
      continue;
    }
    c.working = true;
    if (route->second.options.work == RouteWork::Deferred) {
      // The reply may come on any thread, or at once; the connection waits for it either way.
      std::string key;
      if (auto k = fields.find("key"); k != fields.end()) key = k->second;
      Reply reply = [this, fd = c.fd, id = c.id, remote = client, path = r.path, key = std::move(key), keep_alive,
                     http_1_0 = r.http_1_0, start](Answer a) {
        QueryFields logged;
        if (!key.empty()) logged.emplace("key", key);
        log_access(remote, "GET", path, a, start, &logged);
        post(Completion{fd, id, std::move(a), keep_alive, http_1_0});
        context_.deferred_out.fetch_sub(1);  // last: the loop may go once this is 0
      };
      context_.deferred_out.fetch_add(1);
      try {
        route->second.deferred(RouteRequest{fields, client, query_error.empty() ? nullptr : &query_error}, reply);
      } catch (const std::exception& e) {
        spdlog::error("path {}: {}", r.path, e.what());
        reply(error_answer(503, "the server cannot answer now"));
      }
      return;
    }
    context_.pool->post([this, fd = c.fd, id = c.id, handler = &route->second, fields = std::move(fields),
                         query_error = std::move(query_error), remote = client, path = r.path, keep_alive,
                         http_1_0 = r.http_1_0, start] {
      Answer a = run_route(*handler, fields, query_error, remote, path);
      log_access(remote, "GET", path, a, start, &fields);
      post(Completion{fd, id, std::move(a), keep_alive, http_1_0});
    });
    return;
  }
}

bool HttpServer::Loop::flush(Connection& c) {
  while (c.out_sent < c.out.size()) {
    const ssize_t n = ::send(c.fd, c.out.data() + c.out_sent, c.out.size() - c.out_sent, MSG_NOSIGNAL);
    if (n > 0) {
      c.out_sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!c.blocked) c.blocked_since = Clock::now();
      c.blocked = true;
      return true;  // EPOLLOUT resumes
    }
    close(c);
    return false;
  }
  c.blocked = false;
  if (c.out.capacity() > kKeptCapacity) std::string().swap(c.out);
  c.out.clear();
  c.out_sent = 0;
  return true;
}

void HttpServer::Loop::close(Connection& c) {
  const int fd = c.fd;
  ::close(fd);
  context_.slots.give_back(c.remote);
  context_.buffered.fetch_sub(c.accounted);
  connections_.erase(fd);  // c is gone from here on
}

void HttpServer::Loop::sweep(Clock::time_point now) {
  std::vector<int> expired;
  for (const auto& [fd, c] : connections_)
    if (!c->working && now >= c->deadline) expired.push_back(fd);
  for (int fd : expired) {
    Connection& c = *connections_.at(fd);
    if (c.has_unread() && c.out.empty()) {
      const std::string late = format_response(error_answer(408, "the request took too long to arrive"), false, false);
      (void)!::send(fd, late.data(), late.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    close(c);
  }
  if (shed_ > 0) {
    spdlog::warn("http: closed {} connections that stopped reading, over the memory budget", shed_);
    shed_ = 0;
  }
  // After a flood, give the freed buffers back to the system.
  const std::size_t buffered = context_.buffered.load();
  const std::size_t peak = context_.buffered_peak.load(std::memory_order_relaxed);
  if (peak > kTrimAfter && buffered < peak / 4) {
    context_.buffered_peak.store(buffered, std::memory_order_relaxed);
    malloc_trim(0);
  }
}

void HttpServer::Loop::post(Completion completion) {
  bool first = false;
  {
    std::lock_guard lock(completions_mutex_);
    first = completions_.empty();
    completions_.push_back(std::move(completion));
  }
  if (first) wake();
}

void HttpServer::Loop::take_completions() {
  taken_.clear();
  {
    std::lock_guard lock(completions_mutex_);
    taken_.swap(completions_);
  }
  for (Completion& done : taken_) {
    auto it = connections_.find(done.fd);
    if (it == connections_.end() || it->second->id != done.id) continue;
    Connection& c = *it->second;
    c.working = false;
    answer_now(c, done.answer, done.keep_alive, done.http_1_0);
    serve(c);
  }
}

}  // namespace puzzle_server
