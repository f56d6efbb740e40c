/*
 * Generates random players and hands them to the store in batches. One generator drives the
 * places, games and results, so the order of the draws is part of what a given random_seed
 * produces.
 */
#include "seeder.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <numeric>
#include <random>

#include "places.hpp"

namespace puzzle_server {

std::string seeded_key(std::uint64_t n) { return fmt::format("seed-{:012d}", n); }

std::uint64_t seed_store(LeaderboardStore& store, const SeedSettings& settings,
                         const std::function<void(std::uint64_t)>& progress) {
  constexpr std::uint64_t kBatchPlayers = 20000;
  std::mt19937_64 random(settings.random_seed);
  const auto places = seeding_places();
  std::vector<int> weights;
  for (const auto& p : places) weights.push_back(p.weight);
  std::discrete_distribution<std::size_t> pick_place(weights.begin(), weights.end());
  // Most players stop early: levels fall off geometrically, times spread widely.
  std::geometric_distribution<int> level(0.05);
  std::lognormal_distribution<double> seconds(6.0, 1.0);
  const int games = std::clamp(settings.games_per_player, 1, 9);

  std::vector<Submission> batch;
  std::uint64_t written = 0;
  std::array<std::int32_t, 9> game_ids{};
  std::iota(game_ids.begin(), game_ids.end(), 1);
  for (std::uint64_t n = 0; n < settings.players; ++n) {
    const CityWeight& place = places[pick_place(random)];
    // Shuffling all nine ids and taking the first few gives a player distinct games, so no board
    // gets the same key twice.
    std::shuffle(game_ids.begin(), game_ids.end(), random);
    for (int g = 0; g < games; ++g) {
      // The level draw starts at 0, so value1 runs from 1 to 10000 and is never the (0, 0) of
      // nothing to report. The cap on value2 keeps the cast within 32 bits.
      const Result result{1 + std::min(level(random), 9999),
                          static_cast<std::int32_t>(std::min(seconds(random) * 10, 2.0e9))};
      batch.push_back(Submission{BoardId{settings.plat_id, settings.chnl_id, game_ids[g]}, seeded_key(n), result,
                                 Placement{std::string(place.province), std::string(place.city)}});
    }
    // The second condition flushes the last, partly filled batch.
    if ((n + 1) % kBatchPlayers == 0 || n + 1 == settings.players) {
      store.bulk_insert(batch);
      written += batch.size();
      batch.clear();
      if (progress) progress(n + 1);
    }
  }
  return written;
}

}  // namespace puzzle_server
