// 摸黑校位: the deal (the rule, and InitColor on a live 8 × 8 board), the
// pass test (the rule, and the board's own reading of its cells), the
// constructive solver over 1,000 seeded 8 × 8 deals (mean per deal, and the
// worst deal's time and slides), and a headless frame while an 8 × 8 row
// slides (a new slide started whenever one ends).
#include "bench/engine/bench_program.h"
#include "games/mhxw/game_controy.h"
#include "games/mhxw/img_controy.h"
#include "games/mhxw/map_controy.h"
#include "games/mhxw/mhxw_config.h"
#include "games/mhxw/rules.h"
#include "tools/mhxw/deal_check.h"
#include "tools/mhxw/solver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace mhxw_bench {

void BM_MhxwDealColours8x8(benchmark::State& state) {
    std::mt19937_64 random(1);
    for (auto _ : state) {
        auto colours = mhxw::DealColours(64, 8, [&](int size) { return static_cast<int>(random() % size); });
        benchmark::DoNotOptimize(colours.data());
    }
}
BENCHMARK(BM_MhxwDealColours8x8);

void BM_MhxwIsPassRule8x8(benchmark::State& state) {
    // The worst case: every row but the last one colour, so all are read.
    mhxw::Board board{8, {}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) board.colors.push_back(y);
    std::swap(board.colors[62], board.colors[63 - 8]);
    for (auto _ : state) benchmark::DoNotOptimize(mhxw::IsPass(board));
}
BENCHMARK(BM_MhxwIsPassRule8x8);

void BM_MhxwSolve8x8(benchmark::State& state) {
    std::mt19937_64 random(8);
    std::vector<mhxw::Board> deals;
    for (int i = 0; i < 1000; ++i) deals.push_back(mhxw_tools::SeededDeal(8, random));
    // The worst of the 1,000, timed one by one.
    double worstMs = 0;
    std::size_t worstSlides = 0, mostSlides = 0;
    for (const mhxw::Board& deal : deals) {
        const auto start = std::chrono::steady_clock::now();
        const auto slides = mhxw_tools::Solve(deal);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!slides || !mhxw::IsPass(mhxw_tools::Play(deal, *slides))) {
            state.SkipWithError("a deal was not solved");
            return;
        }
        if (ms > worstMs) worstMs = ms, worstSlides = slides->size();
        mostSlides = std::max(mostSlides, slides->size());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        auto slides = mhxw_tools::Solve(deals[i++ % deals.size()]);
        benchmark::DoNotOptimize(slides);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_slides"] = static_cast<double>(worstSlides);
    state.counters["most_slides"] = static_cast<double>(mostSlides);
}
BENCHMARK(BM_MhxwSolve8x8)->Unit(benchmark::kMicrosecond);

// The program in scene 4 with an 8 × 8 contest board dealt.
class Contest8x8 : public BenchProgram {
public:
    Contest8x8()
        : BenchProgram("puzzles-bench-mhxw", 4, "", [](ProgramOptions&) {
              mhxw::GameConfig::gzNumer = 8;
              mhxw::GameConfig::nMS = mhxw::GameConfig::ms::比赛;
          }) {
        frames(10);
    }
    ~Contest8x8() override {
        close();
        mhxw::GameConfig::InitConfig();
    }
    mhxw::MapControy* map() { return mhxw::MapControy::nInstace.get(); }
};

void BM_MhxwInitColorOnBoard8x8(benchmark::State& state) {
    Contest8x8 game;
    mhxw::MapControy* map = game.map();
    if (!map || map->mapLength != 8) {
        state.SkipWithError("no 8 × 8 board");
        return;
    }
    for (auto _ : state) map->InitColor(8);
}
BENCHMARK(BM_MhxwInitColorOnBoard8x8);

void BM_MhxwIsPassOnBoard8x8(benchmark::State& state) {
    Contest8x8 game;
    mhxw::MapControy* map = game.map();
    if (!map) {
        state.SkipWithError("no board");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(map->IsPass());
}
BENCHMARK(BM_MhxwIsPassOnBoard8x8);

void BM_MhxwFrameDuringRowSlide8x8(benchmark::State& state) {
    Contest8x8 game;
    mhxw::MapControy* map = game.map();
    if (!map) {
        state.SkipWithError("no board");
        return;
    }
    long slides = 0;
    for (auto _ : state) {
        if (!map->sliding()) {
            map->MoveImag(*map->imgs[27], mhxw::GameConfig::fx::左边);
            ++slides;
        }
        game.program().frame();
    }
    state.counters["slides"] = static_cast<double>(slides);
}
BENCHMARK(BM_MhxwFrameDuringRowSlide8x8)->Unit(benchmark::kMicrosecond);

}  // namespace mhxw_bench
