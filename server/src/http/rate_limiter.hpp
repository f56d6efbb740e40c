#pragma once
// Per-address token bucket: each address may make `burst` requests at once
// and `rate` a second on average. Memory stays bounded: buckets that have
// refilled are forgotten (a full bucket is the same as none).
#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace puzzle_server {

struct RateLimit {
  double rate_per_second = 20;  // 0 switches the limit off
  double burst = 40;
};

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RateLimiter(RateLimit limit, std::size_t max_addresses = 1 << 18);

  bool enabled() const { return limit_.rate_per_second > 0; }
  // Takes one token for address; false when its bucket is empty.
  bool allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point updated;
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
  };

  void sweep(Shard& shard, Clock::time_point now);

  static constexpr std::size_t kShards = 16;
  RateLimit limit_;
  std::size_t max_per_shard_;
  std::array<Shard, kShards> shards_;
};

}  // namespace puzzle_server
