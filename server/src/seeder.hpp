#pragma once
// The seeding tool: fills a store with random players for the benchmarks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "leaderboard_store.hpp"

namespace puzzle_server {

struct SeedSettings {
  std::uint64_t players = 0;
  int games_per_player = 3;  // each player has a result in this many of the nine games
  std::uint64_t random_seed = 1;
  std::int32_t plat_id = 1;
  std::int32_t chnl_id = 10002;
};

// The deterministic key of seeded player n (benchmarks ask for these).
std::string seeded_key(std::uint64_t n);

// Fills the store; reports progress after every batch. Returns the number of records written.
std::uint64_t seed_store(LeaderboardStore& store, const SeedSettings& settings,
                         const std::function<void(std::uint64_t players_done)>& progress = {});

}  // namespace puzzle_server
