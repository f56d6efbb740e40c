// The log never holds up serving: a sink that stops taking lines costs
// dropped lines (counted and reported), not a blocked caller; and an error
// that repeats with every request is written once a second with a count.
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "log_setup.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;

// Keeps every line; while held, it takes none (a reader of stderr that stopped reading).
class HeldSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  void hold() { held_ = true; }
  void release() {
    {
      std::lock_guard lock(release_mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::unique_lock lock(release_mutex_);
    released_.wait(lock, [this] { return !held_; });
    lines_.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  std::mutex release_mutex_;
  std::condition_variable released_;
  bool held_ = false;
  std::vector<std::string> lines_;
};

class Logging : public ::testing::Test {
 protected:
  void SetUp() override { puzzle_server::setup_logging("info", sink_, 64); }
  void TearDown() override {
    sink_->release();
    puzzle_server::stop_logging();  // writes what waits; lines() is complete after it
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("after-test", std::make_shared<spdlog::sinks::stderr_sink_mt>()));
  }
  std::shared_ptr<HeldSink> sink_ = std::make_shared<HeldSink>();
};

TEST_F(Logging, ASinkThatStopsTakingLinesCostsDroppedLinesNeverABlockedCaller) {
  sink_->hold();
  auto caller = std::async(std::launch::async, [] {
    for (int i = 0; i < 10000; ++i) spdlog::info("access line {}", i);
  });
  // Blocking would keep it from finishing at all while the sink is held.
  const bool finished = caller.wait_for(5s) == std::future_status::ready;
  EXPECT_TRUE(finished) << "a log call waited for the sink";
  EXPECT_GT(puzzle_server::dropped_log_lines(), 0u);
  sink_->release();
  caller.wait();
  bool reported = false;
  for (int i = 0; i < 400 && !reported; ++i) {  // the count is reported within a second or so
    for (const auto& line : sink_->lines()) reported = reported || line.ends_with(" log lines dropped");
    if (!reported) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(reported);
}

TEST_F(Logging, AnErrorThatRepeatsIsWrittenOnceASecondWithACount) {
  for (int i = 0; i < 1000; ++i) puzzle_server::log_repeated(spdlog::level::err, "disk", "sqlite: disk is full");
  puzzle_server::log_repeated(spdlog::level::err, "other", "another error");
  std::this_thread::sleep_for(1100ms);
  puzzle_server::log_repeated(spdlog::level::err, "disk", "sqlite: disk is full");
  puzzle_server::stop_logging();
  const auto lines = sink_->lines();
  std::vector<std::string> disk;
  for (const auto& line : lines)
    if (line.starts_with("sqlite: disk is full")) disk.push_back(line);
  ASSERT_EQ(disk.size(), 2u);
  EXPECT_EQ(disk[0], "sqlite: disk is full");
  EXPECT_EQ(disk[1], "sqlite: disk is full (and 999 more like it since the last such line)");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "another error"), 1);
}

}  // namespace
}  // namespace server_test
