// The rank index alone: a rank query should grow like log n.
#include <benchmark/benchmark.h>

#include <random>

#include "rank_index.hpp"

namespace {

using namespace puzzle_server;

std::string numbered(const char* prefix, std::size_t n) {
  std::string text(prefix);
  text += std::to_string(n);
  return text;
}

// Fills one board before timing. The fixed seed gives the same players on every run, spread over
// 31 provinces and 5 city names.
void BM_RankQuery(benchmark::State& state) {
  const auto players = static_cast<std::size_t>(state.range(0));
  RankIndex index;
  std::mt19937 random(7);
  const BoardId board{1, 10002, 1};
  for (std::size_t i = 0; i < players; ++i) {
    const std::string province = numbered("p", random() % 31);
    index.put(board, numbered("k", i),
              StoredRecord{Result{static_cast<std::int32_t>(random() % 500), static_cast<std::int32_t>(random() % 100000)},
                           Placement{province, numbered("c", random() % 5)}});
  }
  std::size_t i = 0;
  for (auto _ : state) {
    // 7919 shares no factor with either player count, so each player is asked for once before any
    // repeats: with 10000 players, 0, 7919, 5838 and so on.
    benchmark::DoNotOptimize(index.ranks(board, numbered("k", (i++ * 7919) % players)));
  }
}
// A hundredfold more players should cost only about 1.5 times as much, as log2 goes from 13.3 to
// 19.9.
BENCHMARK(BM_RankQuery)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
