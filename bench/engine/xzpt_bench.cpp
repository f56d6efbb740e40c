// 旋转拼图: the goal and the deal of an 8 × 8 stage as DataHandler makes them
// (the world's seeded draws), the judge on a full 8 × 8 board, the solver
// over 1,000 deals of 8 × 8 (the worst deal's time and presses reported),
// and the frames of one rotate press on the 8 × 8 board in the real program,
// headless (pointer routing, the turn, its views and animation, the judge,
// the draw), beside an idle frame of the same screen.
#include "bench/engine/bench_program.h"
#include "engine/core/clock.h"
#include "games/xzpt/game_control.h"
#include "games/xzpt/rules.h"
#include "games/xzpt/stage_control.h"
#include "tools/xzpt/solver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace xzpt_bench {

struct WorldDraw {
    engine::Random& random;
    int operator()(int k) { return random.range(0, k); }
};

void BM_XzptCreateGoal8x8(benchmark::State& state) {
    engine::Random random(7);
    for (auto _ : state) benchmark::DoNotOptimize(XZPT::MakeGoal(8, WorldDraw{random}));
}
BENCHMARK(BM_XzptCreateGoal8x8);

void BM_XzptCreateMap8x8(benchmark::State& state) {
    engine::Random random(7);
    const XZPT::Grid goal = XZPT::MakeGoal(8, WorldDraw{random});
    for (auto _ : state) benchmark::DoNotOptimize(XZPT::DealUnsolved(goal, WorldDraw{random}));
}
BENCHMARK(BM_XzptCreateMap8x8);

// A solved board: every cell compared.
void BM_XzptCheckFinish8x8(benchmark::State& state) {
    engine::Random random(7);
    const XZPT::Grid goal = XZPT::MakeGoal(8, WorldDraw{random});
    const XZPT::Grid board = goal;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(XZPT::Matches(board, goal));
    }
}
BENCHMARK(BM_XzptCheckFinish8x8);

// 1,000 deals a run; the worst deal's time and press count are the counters.
void BM_XzptSolve1000Deals8x8(benchmark::State& state) {
    engine::Random random(11);
    std::vector<std::pair<XZPT::Grid, XZPT::Grid>> deals;
    for (int d = 0; d < 1000; ++d) {
        XZPT::Grid goal = XZPT::MakeGoal(8, WorldDraw{random});
        XZPT::Grid deal = XZPT::DealUnsolved(goal, WorldDraw{random});
        deals.emplace_back(std::move(goal), std::move(deal));
    }
    (void)xzpt_tools::Solve(deals[0].second, deals[0].first);  // the window table is built once, before timing
    double worstMicros = 0, worstPresses = 0, presses = 0;
    for (auto _ : state) {
        for (const auto& [goal, deal] : deals) {
            const auto start = std::chrono::steady_clock::now();
            const auto solution = xzpt_tools::Solve(deal, goal);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            if (!solution) {
                state.SkipWithError("a deal was not solved");
                return;
            }
            presses += static_cast<double>(solution->size());
            if (us > worstMicros) {
                worstMicros = us;
                worstPresses = static_cast<double>(solution->size());
            }
        }
    }
    state.counters["worst_us"] = worstMicros;
    state.counters["worst_presses"] = worstPresses;
    state.counters["mean_presses"] = presses / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_XzptSolve1000Deals8x8)->Unit(benchmark::kMillisecond);

// The program in scene 5 on a 试炼8X8 stage.
class Practice8x8 : public BenchProgram {
public:
    Practice8x8() : BenchProgram("puzzles-bench-xzpt", 5, "", [](ProgramOptions& o) { o.seed = 3; }) {
        frames(5);
        if (auto* game = XZPT::GameControl::Instance.get()) game->PlayChose(XZPT::GameMode::Show8X8);
        frames(5);
    }
    std::optional<engine::Vec2> button(int i, int j) {
        return centreOf("Canvas/StagePanel/Map8Panel/OprPanel/" + XZPT::ButtonName(i, j));
    }
};

void BM_XzptRotatePress8x8(benchmark::State& state) {
    Practice8x8 game;
    const auto at = game.button(3, 3);
    if (!at || !XZPT::StageControl::Instance || XZPT::StageControl::Instance->map_index != 8) {
        state.SkipWithError("the 8 × 8 stage did not come up");
        return;
    }
    for (auto _ : state) game.tap(*at);
    state.counters["presses"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_XzptRotatePress8x8)->Unit(benchmark::kMicrosecond);

void BM_XzptIdleFrame8x8(benchmark::State& state) {
    Practice8x8 game;
    for (auto _ : state) game.program().frame();
}
BENCHMARK(BM_XzptIdleFrame8x8)->Unit(benchmark::kMicrosecond);

}  // namespace xzpt_bench
