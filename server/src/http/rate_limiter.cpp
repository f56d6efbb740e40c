/*
 * Decides whether an address may make one more request. The address's hash picks a shard, whose
 * mutex covers lookup, refill and spending. No timer refills buckets: allow() credits the time
 * since the last call, and sweeps only when a new address meets a full shard.
 */
#include "rate_limiter.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>

namespace puzzle_server {

RateLimiter::RateLimiter(RateLimit limit, std::size_t max_addresses)
    : limit_(limit), max_per_shard_(std::max<std::size_t>(1, max_addresses / kShards)) {
  // A burst below 1 could never hold the whole token allow() takes, so every request would be
  // refused.
  limit_.burst = std::max(1.0, limit_.burst);
}

void RateLimiter::sweep(Shard& shard, Clock::time_point now) {
  // At 20 a second and a burst of 40, a bucket left with 10 tokens goes after 1.5 seconds.
  std::erase_if(shard.buckets, [&](const auto& entry) {
    const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
    return entry.second.tokens + elapsed * limit_.rate_per_second >= limit_.burst;
  });
  if (shard.buckets.size() >= max_per_shard_) {
    // Every tracked address is still busy: start over rather than grow without bound.
    spdlog::warn("rate limiter: more than {} busy addresses in one shard; its buckets are reset",
                 max_per_shard_);
    shard.buckets.clear();
  }
}

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
  if (!enabled()) return true;
  Shard& shard = shards_[std::hash<std::string>{}(address) % kShards];
  std::lock_guard lock(shard.mutex);
  auto it = shard.buckets.find(address);
  if (it == shard.buckets.end()) {
    if (shard.buckets.size() >= max_per_shard_) sweep(shard, now);
    it = shard.buckets.emplace(address, Bucket{limit_.burst, now}).first;
  }
  Bucket& b = it->second;
  const double elapsed = std::chrono::duration<double>(now - b.updated).count();
  // now is read before the lock is taken, so it can precede updated; a negative elapsed must not
  // drain tokens.
  b.tokens = std::min(limit_.burst, b.tokens + std::max(0.0, elapsed) * limit_.rate_per_second);
  b.updated = now;
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

}  // namespace puzzle_server
