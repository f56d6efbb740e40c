/*
 * Sends log lines through an spdlog queue that one background thread writes out, and reports what
 * that queue loses. Setup tears down whatever ran before, installs the new default logger and only
 * then starts the reporter thread, which logs through it. Stopping goes the other way: the
 * reporter is joined first, then spdlog shuts down. Repeated messages are thinned out before they
 * reach the queue, using a table under its own mutex.
 */
#include "log_setup.hpp"

#include <spdlog/async.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace puzzle_server {

namespace {

using Clock = std::chrono::steady_clock;

// Once a second: how many lines the full queue dropped since the last report.
class DropReporter {
 public:
  DropReporter() : thread_([this] { run(); }) {}
  ~DropReporter() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    std::size_t reported = 0;
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
      const std::size_t dropped = dropped_log_lines();
      if (dropped > reported) spdlog::warn("{} log lines dropped", dropped - reported);
      reported = dropped;
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  // Declared last so that the mutex, the condition and the flag exist before the thread that uses
  // them starts.
  std::thread thread_;
};

std::mutex reporter_mutex;
std::unique_ptr<DropReporter> reporter;

struct Repeats {
  Clock::time_point last;
  std::size_t suppressed = 0;
};
std::mutex repeats_mutex;
std::unordered_map<std::string, Repeats> repeats;  // one entry per call site's key

}  // namespace

void setup_logging(const std::string& level_name) {
  setup_logging(level_name, std::make_shared<spdlog::sinks::stderr_sink_mt>(), 32768);
}

void setup_logging(const std::string& level_name, spdlog::sink_ptr sink, std::size_t queue_lines) {
  const auto level = spdlog::level::from_str(level_name);
  // from_str gives off for a name it does not know, so off counts only when it was spelled out.
  // Throwing here, before stop_logging, leaves the current logger running.
  if (level == spdlog::level::off && level_name != "off")
    throw std::invalid_argument("--log-level: unknown level '" + level_name + "'");
  stop_logging();
  spdlog::init_thread_pool(queue_lines, 1);
  // overrun_oldest: a full queue drops its oldest line instead of blocking the caller.
  auto logger = std::make_shared<spdlog::async_logger>("puzzle-server", std::move(sink), spdlog::thread_pool(),
                                                       spdlog::async_overflow_policy::overrun_oldest);
  logger->set_pattern("%Y-%m-%dT%H:%M:%S.%e%z %l %v");
  logger->set_level(level);
  logger->flush_on(spdlog::level::warn);
  spdlog::set_default_logger(logger);
  spdlog::flush_every(std::chrono::seconds(1));
  std::lock_guard lock(reporter_mutex);
  reporter = std::make_unique<DropReporter>();
}

void stop_logging() {
  {
    std::lock_guard lock(reporter_mutex);
    reporter.reset();
  }
  spdlog::shutdown();
}

bool stop_logging(std::chrono::milliseconds patience) {
  // Shared with the detached thread, which may set it long after this call timed out and returned.
  auto stopped = std::make_shared<std::promise<void>>();
  auto done = stopped->get_future();
  std::thread([stopped] {
    stop_logging();
    stopped->set_value();
  }).detach();
  return done.wait_for(patience) == std::future_status::ready;
}

std::size_t dropped_log_lines() {
  const auto pool = spdlog::thread_pool();
  return pool ? pool->overrun_counter() : 0;
}

void log_repeated(spdlog::level::level_enum level, std::string_view key, const std::string& message) {
  if (!spdlog::should_log(level)) return;
  std::size_t suppressed = 0;
  {
    std::lock_guard lock(repeats_mutex);
    auto [it, fresh] = repeats.try_emplace(std::string(key));
    const auto now = Clock::now();
    // A suppressed call leaves last unchanged, so a steady stream still logs about once a second:
    // with calls at 0.0, 0.4, 0.8 and 1.1 s, the first is logged, two are counted and the fourth
    // reports 2 more.
    if (!fresh && now - it->second.last < std::chrono::seconds(1)) {
      ++it->second.suppressed;
      return;
    }
    suppressed = it->second.suppressed;
    it->second = Repeats{now, 0};
  }
  if (suppressed == 0) spdlog::log(level, "{}", message);
  else spdlog::log(level, "{} (and {} more like it since the last such line)", message, suppressed);
}

}  // namespace puzzle_server
