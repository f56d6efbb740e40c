// 黑白迭代: the GF(2) proof that every shipped level's stored solution is a
// shortest one (all 100 levels, read and solved), and the frame cost of one
// tap on a 7 × 7 play board in the real program, headless (press and
// release frames: pointer routing, the five flips, the pass test and the
// draw), beside an idle frame of the same scene.
#include "bench/engine/bench_program.h"
#include "games/hbdd/game_control.h"
#include "games/hbdd/l_item_controy.h"
#include "games/hbdd/level_file.h"
#include "games/hbdd/map_controy.h"
#include "tools/hbdd/lights_out.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ShippedLevelTexts() {
    std::vector<std::string> texts;
    for (int n = 1; n <= 100; ++n) {
        std::ifstream in(fs::path(PUZZLES_RESOURCE_DIR) / "Gamehbdd" / ("Map" + std::to_string(n) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

void BM_HbddProveAllShippedLevels(benchmark::State& state) {
    const auto texts = ShippedLevelTexts();
    for (auto _ : state) {
        int proved = 0;
        for (const std::string& text : texts) {
            std::string error;
            const auto level = hbdd::ParseLevel(text, error);
            if (!level) continue;
            const auto target = hbdd_tools::TargetOf(*level);
            const auto shortest = hbdd_tools::SolveShortest(level->size(), target);
            proved += shortest && hbdd_tools::Apply(level->size(), level->solution) == target &&
                      shortest->taps.size() == level->solution.size();
        }
        if (proved != 100) state.SkipWithError("a shipped level failed its proof");
        benchmark::DoNotOptimize(proved);
    }
}
BENCHMARK(BM_HbddProveAllShippedLevels)->Unit(benchmark::kMillisecond);

// The program on level 100 (7 × 7), started straight in scene 6.
class Level100 : public BenchProgram {
public:
    Level100() : BenchProgram("puzzles-bench-hbdd", 6, R"({"MaxLeve6": 99})") { frames(10); }
    // Where the inner play cell (3, 3) is in the window.
    engine::Vec2 innerCell() { return *centreOf(hbdd::MapControy::nInstace->items.at(3).at(3)->gameObject()); }
};

void BM_HbddTapOn7x7Board(benchmark::State& state) {
    Level100 game;
    if (!hbdd::GameControl::nInstace || hbdd::GameControl::nInstace->dicLeve != 100) {
        state.SkipWithError("level 100 did not load");
        return;
    }
    const engine::Vec2 at = game.innerCell();
    for (auto _ : state) game.tap(at);
    state.counters["taps"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_HbddTapOn7x7Board)->Unit(benchmark::kMicrosecond);

void BM_HbddIdleFrame7x7(benchmark::State& state) {
    Level100 game;
    for (auto _ : state) game.program().frame();
}
BENCHMARK(BM_HbddIdleFrame7x7)->Unit(benchmark::kMicrosecond);

}  // namespace
