#pragma once
// A fixed set of threads that run queued jobs in order of arrival. Requests
// whose answer waits on the store (a group commit, a Redis round trip) run
// here, so the connection threads never block.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace puzzle_server {

class WorkPool {
 public:
  explicit WorkPool(std::size_t threads);
  ~WorkPool();  // runs what is queued, then joins
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  void post(std::function<void()> job);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace puzzle_server
