// 黑白迭代: the GF(2) proof that every shipped level's stored solution is a
// shortest one (all 100 levels, read and solved), and the frame cost of one
// tap on a 7 × 7 play board in the real program, headless (press and
// release frames: pointer routing, the five flips, the pass test and the
// draw), beside an idle frame of the same scene.
#include "app/program.h"
#include "engine/runtime/locate.h"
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
class Level100 {
public:
    Level100() {
        options_.headless = true;
        options_.dataDir = fs::temp_directory_path() / "puzzles-bench-hbdd";
        options_.resources = PUZZLES_RESOURCE_DIR;
        options_.logLevel = "error";
        options_.server = options_.geo = "http://127.0.0.1:9";
        options_.scene = 6;
        fs::remove_all(options_.dataDir);
        fs::create_directories(options_.dataDir);
        std::ofstream(options_.dataDir / "settings.json") << R"({"MaxLeve6": 99})";
        program_ = std::make_unique<Program>(options_);
        for (int i = 0; i < 10; ++i) program_->frame();
    }
    ~Level100() {
        program_.reset();
        fs::remove_all(options_.dataDir);
    }
    Program& program() { return *program_; }
    // Where the inner play cell (3, 3) is in the window.
    engine::Vec2 innerCell() {
        auto* cell = hbdd::MapControy::nInstace->items.at(3).at(3).get();
        return *engine::screenCenterOf(program_->world(), program_->runtime().viewport(), cell->gameObject());
    }
    void pointer(engine::InputEvent::Kind kind, engine::Vec2 at) {
        engine::InputEvent e;
        e.kind = kind;
        e.pos = at;
        program_->runtime().events().queue(e);
    }

private:
    ProgramOptions options_;
    std::unique_ptr<Program> program_;
};

void BM_HbddTapOn7x7Board(benchmark::State& state) {
    Level100 game;
    if (!hbdd::GameControl::nInstace || hbdd::GameControl::nInstace->dicLeve != 100) {
        state.SkipWithError("level 100 did not load");
        return;
    }
    const engine::Vec2 at = game.innerCell();
    for (auto _ : state) {
        game.pointer(engine::InputEvent::Kind::PointerMove, at);
        game.pointer(engine::InputEvent::Kind::PointerDown, at);
        game.program().frame();
        game.pointer(engine::InputEvent::Kind::PointerUp, at);
        game.program().frame();
    }
    state.counters["taps"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_HbddTapOn7x7Board)->Unit(benchmark::kMicrosecond);

void BM_HbddIdleFrame7x7(benchmark::State& state) {
    Level100 game;
    for (auto _ : state) game.program().frame();
}
BENCHMARK(BM_HbddIdleFrame7x7)->Unit(benchmark::kMicrosecond);

}  // namespace
