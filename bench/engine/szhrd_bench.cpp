// 数值华容道: the deal of an 8 × 8 board (the model only), the solvers (the
// constructive one on 8 × 8 deals, the shortest one on 3 × 3 deals and on a
// farthest 3 × 3 board), and in the real program, headless: building the
// 8 × 8 board (InitData), a frame while an 8 × 8 tile slides, and the save
// text built and stored after a move.
#include "bench/engine/bench_program.h"
#include "games/szhrd/data_controy.h"
#include "games/szhrd/game_controy.h"
#include "games/szhrd/rules.h"
#include "tools/szhrd/seeded_deal.h"
#include "tools/szhrd/solver.h"

#include <benchmark/benchmark.h>


namespace {

void BM_SzhrdDeal8x8(benchmark::State& state) {
    szhrd_tools::SeededPick pick(1);
    for (auto _ : state) benchmark::DoNotOptimize(szhrd::Deal(8, pick));
}
BENCHMARK(BM_SzhrdDeal8x8)->Unit(benchmark::kMicrosecond);

void BM_SzhrdSolveConstructive8x8(benchmark::State& state) {
    std::uint64_t seed = 0;
    long taps = 0;
    for (auto _ : state) {
        const auto solution = szhrd_tools::SolveConstructive(szhrd_tools::SeededDeal(8, seed++), 8);
        if (!solution) state.SkipWithError("a deal was not solved");
        else taps += static_cast<long>(solution->size());
    }
    state.counters["taps"] = benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SzhrdSolveConstructive8x8)->Unit(benchmark::kMillisecond);

void BM_SzhrdSolveShortest3x3(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(szhrd_tools::SolveShortest(szhrd_tools::SeededDeal(3, seed++)));
}
BENCHMARK(BM_SzhrdSolveShortest3x3)->Unit(benchmark::kMillisecond);

// One of the two 3 × 3 boards farthest from solved (31 taps).
void BM_SzhrdSolveShortest3x3Farthest(benchmark::State& state) {
    const szhrd::Board farthest{8, 6, 7, 2, 5, 4, 3, szhrd::kEmpty, 1};
    for (auto _ : state) benchmark::DoNotOptimize(szhrd_tools::SolveShortest(farthest));
}
BENCHMARK(BM_SzhrdSolveShortest3x3Farthest)->Unit(benchmark::kMillisecond);

// The program started straight in scene 2 with an 8 × 8 board dealt.
class EightByEight : public BenchProgram {
public:
    EightByEight() : BenchProgram("puzzles-bench-szhrd", 2) {
        frames(5);
        if (game()) game()->InitData(8);
        frames(20);  // the size panel slides away
    }
    szhrd::GameControy* game() { return szhrd::GameControy::nInstace.get(); }
    // A tile next to the empty cell: the one left of it, or right at a row's start.
    int tileNextToEmpty() {
        const int empty = szhrd::EmptyPosition(game()->Numbers());
        return szhrd::ColumnOf(8, empty) > 0 ? empty - 1 : empty + 1;
    }
};

void BM_SzhrdBuildBoard8x8(benchmark::State& state) {
    EightByEight app;
    if (!app.game()) {
        state.SkipWithError("the scene did not start");
        return;
    }
    for (auto _ : state) {
        app.game()->InitData(8);
        state.PauseTiming();
        app.program().frame();  // the old board is destroyed at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SzhrdBuildBoard8x8)->Unit(benchmark::kMicrosecond);

void BM_SzhrdFrameDuringSlide8x8(benchmark::State& state) {
    EightByEight app;
    if (!app.game()) {
        state.SkipWithError("the scene did not start");
        return;
    }
    for (auto _ : state) {
        if (!app.game()->isMove) {
            state.PauseTiming();
            app.game()->MoveItem(app.tileNextToEmpty(), false);
            state.ResumeTiming();
        }
        app.program().frame();
    }
}
BENCHMARK(BM_SzhrdFrameDuringSlide8x8)->Unit(benchmark::kMicrosecond);

void BM_SzhrdSavePerMove8x8(benchmark::State& state) {
    EightByEight app;
    szhrd::DataControy* data = szhrd::DataControy::nInstace.get();
    if (!app.game() || !data) {
        state.SkipWithError("the scene did not start");
        return;
    }
    for (auto _ : state) data->SetLeveData(8, app.game()->SaveText());
}
BENCHMARK(BM_SzhrdSavePerMove8x8)->Unit(benchmark::kMicrosecond);

}  // namespace
