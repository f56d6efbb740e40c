/*
 * Workers share one queue under mutex_ and sleep on ready_ until post() or the destructor wakes
 * them.
 */
#include "work_pool.hpp"

namespace puzzle_server {

WorkPool::WorkPool(std::size_t threads) {
  for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) threads_.emplace_back([this] { run(); });
}

WorkPool::~WorkPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkPool::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

void WorkPool::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // An empty queue here means stopping_ is set, so queued jobs run first.
    if (jobs_.empty()) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked, so other workers and post() can proceed meanwhile.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace puzzle_server
