// 黑白无双: the GF(2) proof of every shipped level (all of them, and each
// alone with its null space's size as a counter); and, in the real program
// headless with the level-making tool's 8 × 8 × 6 block, a frame, a tap on
// a click cell (press and release frames: routing, seven flips, the click
// panel and six layer maps recoloured, the pass test and the draw) and the
// tap's board work alone.
#include "bench/engine/bench_program.h"
#include "games/hbws/game_control.h"
#include "games/hbws/panel_map_control.h"
#include "games/hbws/l_item_controy.h"
#include "tools/hbws/level_check.h"
#include "tools/hbws/level_plan.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace hbws_bench {

namespace fs = std::filesystem;

fs::path LevelDir() { return fs::path(PUZZLES_RESOURCE_DIR) / "Gamehbws"; }

void BM_HbwsProveAllShippedLevels(benchmark::State& state) {
    for (auto _ : state) {
        const auto reports = hbws_tools::CheckLevels(LevelDir(), hbws_tools::kLevelCount);
        int sound = 0;
        for (const auto& r : reports) sound += r.faults.empty();
        if (sound != hbws_tools::kLevelCount) state.SkipWithError("a shipped level failed its proof");
        benchmark::DoNotOptimize(sound);
    }
}
BENCHMARK(BM_HbwsProveAllShippedLevels)->Unit(benchmark::kMillisecond);

// Level n's proof; its null space's dimension and its steps as counters.
void BM_HbwsProveLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    hbws_tools::LevelReport report;
    for (auto _ : state) {
        report = hbws_tools::CheckLevel(LevelDir(), level);
        benchmark::DoNotOptimize(report);
    }
    if (!report.faults.empty()) state.SkipWithError(report.faults.front().c_str());
    state.counters["nullity"] = report.nullity;
    state.counters["steps"] = report.steps;
    state.counters["cubes"] = report.size.cubes();
}
BENCHMARK(BM_HbwsProveLevel)->DenseRange(1, hbws_tools::kLevelCount)->Unit(benchmark::kMillisecond);

// The program in scene 7 with an authoring root: the tool's 8 × 8 × 6 block.
class ToolBlock : public BenchProgram {
public:
    ToolBlock()
        : BenchProgram("puzzles-bench-hbws", 7, "", [](ProgramOptions& o) {
              o.authoring = o.dataDir / "authoring";
              fs::create_directories(o.authoring);
          }) {
        frames(10);
    }
    bool ready() const {
        const auto* game = hbws::GameControl::nInstace.get();
        return game && game->cubeItems.size() == 384 && hbws::PanelMapControl::nInstace;
    }
    // The click cell 3_0_4, an inner cell of the lowest layer (the panel opens on it).
    hbws::lItemControy* cell() { return hbws::PanelMapControl::nInstace->GetTry("3_0_4"); }
};

void BM_HbwsFrame8x8x6(benchmark::State& state) {
    ToolBlock tool;
    if (!tool.ready()) {
        state.SkipWithError("the tool's block did not come");
        return;
    }
    for (auto _ : state) tool.program().frame();
}
BENCHMARK(BM_HbwsFrame8x8x6)->Unit(benchmark::kMicrosecond);

void BM_HbwsTapOn8x8x6(benchmark::State& state) {
    ToolBlock tool;
    if (!tool.ready() || !tool.cell()) {
        state.SkipWithError("the tool's block did not come");
        return;
    }
    const engine::Vec2 at = *tool.centreOf(tool.cell()->gameObject());
    for (auto _ : state) tool.tap(at);
}
BENCHMARK(BM_HbwsTapOn8x8x6)->Unit(benchmark::kMicrosecond);

// The tap's own work: the flips, the panel and the six maps recoloured, the pass test.
void BM_HbwsTapWork8x8x6(benchmark::State& state) {
    ToolBlock tool;
    if (!tool.ready() || !tool.cell()) {
        state.SkipWithError("the tool's block did not come");
        return;
    }
    auto& game = *hbws::GameControl::nInstace;
    const engine::Vec3 at = tool.cell()->dicPosition;
    for (auto _ : state) {
        game.JudClick(at);
        benchmark::DoNotOptimize(game.isOver());
    }
}
BENCHMARK(BM_HbwsTapWork8x8x6)->Unit(benchmark::kMicrosecond);

}  // namespace hbws_bench
