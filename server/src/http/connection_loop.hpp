#pragma once
// One connection thread of the HTTP layer: an epoll loop that accepts its
// share of connections and owns them to the end. It reads request heads,
// answers in-memory routes at once, hands the others to the work pool, and
// writes every answer in request order (pipelined requests included). It
// closes connections that pass their deadline: the head of a request must be
// complete within the header timeout of its first byte, and a kept-alive
// connection may idle only for the keep-alive time.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "http_server.hpp"
#include "work_pool.hpp"

namespace puzzle_server {

struct ServingContext {
  const HttpSettings& settings;
  const std::unordered_map<std::string, HttpServer::Route>& routes;
  RateLimiter& limiter;
  ConnectionSlots& slots;
  std::atomic<bool>& stopping;
  std::atomic<std::size_t>& deferred_out;  // replies still to come (they use the loops)
  std::atomic<std::size_t>& buffered;      // bytes the connections' buffers hold, all loops together
  std::atomic<std::size_t>& buffered_peak; // the most since memory was last given back
  const std::unordered_set<std::string>& trusted_proxies;
  int listen_fd = -1;
  WorkPool* pool = nullptr;
};

class HttpServer::Loop {
 public:
  explicit Loop(ServingContext& context);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  void run();   // until context.stopping is set and wake() is called
  void wake();  // from any thread

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;
  // An answer from another thread, for the connection (fd, id).
  struct Completion {
    int fd;
    std::uint64_t id;
    Answer answer;
    bool keep_alive;
    bool http_1_0;
  };

  void accept_one();
  void on_event(Connection& c, std::uint32_t events);
  void serve(Connection& c);
  void answer_buffered(Connection& c);
  void answer_now(Connection& c, const Answer& answer, bool keep_alive, bool http_1_0);
  void queue_answer(Connection& c, std::string_view bytes, bool keep_alive);
  bool flush(Connection& c);
  void account(Connection& c);  // gives back a spare buffer and counts c's buffers in the budget
  void shed_slow_readers();     // over the memory budget: closes the clients that stopped reading first
  bool close_longest_idle();
  void close(Connection& c);
  void sweep(Clock::time_point now);
  void post(Completion completion);
  void take_completions();

  ServingContext& context_;
  int epoll_fd_ = -1;
  int wake_fd_ = -1;
  std::unordered_map<int, std::unique_ptr<Connection>> connections_;
  std::uint64_t next_id_ = 1;
  std::size_t shed_ = 0;  // connections closed over the budget since the last sweep
  std::mutex completions_mutex_;
  std::vector<Completion> completions_;
  std::vector<Completion> taken_;
};

}  // namespace puzzle_server
