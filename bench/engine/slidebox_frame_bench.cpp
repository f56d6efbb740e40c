// 方块迷途: the cost of one frame of the real scene, headless, while 20
// squares move at once and their triggers report entering stars. The board is
// an 8 × 8 level with 20 red squares in the left half pointing right and 20
// red stars ahead of them; each iteration reloads it, moves every square one
// cell, and reports the mean time of the frames of that move (press to rest).
// Target: under 2 ms a frame.
#include "bench/engine/bench_program.h"
#include "engine/di/scene_context.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/moves/square_manager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace slidebox_frame_bench {

namespace fs = std::filesystem;
using nlohmann::json;

json TwentySquaresLevel() {
    json cells = json::array();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            json e = {{"block", 4}, {"color", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}, {"direction", 0},
                      {"cellType", 0}};
            const json red = {{"r", 0.91}, {"g", 0.3}, {"b", 0.33}, {"a", 1}};
            if (r < 5 && c < 4) e = {{"block", 5}, {"color", red}, {"direction", 0}, {"cellType", 0}};
            if (r < 5 && c >= 4) e = {{"block", 1}, {"color", red}, {"direction", 0}, {"cellType", 0}};
            cells.push_back(e);
        }
    return {{"levelNumber", 1}, {"cellsSize", {{"x", 8}, {"y", 8}}}, {"scaleCoeff", 0.6}, {"levelSqs", cells}};
}

// The authoring root wins over the resources: this level is level 1, and
// the pools hold 20 squares and 20 stars.
void WriteAuthoringRoot(const fs::path& root) {
    fs::create_directories(root / "Levels");
    fs::create_directories(root / "Settings");
    std::ofstream(root / "Levels" / "Level01.json") << TwentySquaresLevel().dump();
    std::ifstream shipped(fs::path(PUZZLES_RESOURCE_DIR) / "Settings" / "GameSettings.json");
    json settings = json::parse(shipped);
    settings["gameFieldManager"]["squaresQTY"] = 24;
    settings["gameFieldManager"]["starsQTY"] = 24;
    std::ofstream(root / "Settings" / "GameSettings.json") << settings.dump();
}

class TwentySquares : public BenchProgram {
public:
    TwentySquares()
        : BenchProgram("puzzles-bench-slidebox", 9, "", [](ProgramOptions& o) {
              o.authoring = o.dataDir / "authoring";
              WriteAuthoringRoot(o.authoring);
          }) {
        frames(5);
        auto* context = program().world().find("SceneContext")->getComponent<engine::di::SceneContext>();
        container_ = context && context->started() ? &context->container() : nullptr;
    }

    engine::di::Container* container() { return container_; }

private:
    engine::di::Container* container_ = nullptr;
};

void BM_SlideboxFrameWithTwentyMovingSquares(benchmark::State& state) {
    TwentySquares game;
    if (!game.container()) {
        state.SkipWithError("scene 9 did not start its services");
        return;
    }
    auto& levels = game.container()->Resolve<slidebox::LevelManager>();
    auto& field = game.container()->Resolve<slidebox::GameFieldManager>();
    auto& squares = game.container()->Resolve<slidebox::SquareManager>();
    long frames = 0, moved = 0;
    for (auto _ : state) {
        levels.LoadLevel(1);
        game.program().frame();  // the new layout's overlaps settle
        slidebox::Square* first = field.Squares().front();
        const auto begin = std::chrono::steady_clock::now();
        squares.Move(*first);
        int n = 0;
        auto anyMoving = [&] {
            int moving = 0;
            for (auto* s : field.Squares()) moving += s->IsActive() && s->State == slidebox::Square::States::Moving;
            return moving;
        };
        moved += anyMoving();
        while (anyMoving() > 0 && n < 100) {
            game.program().frame();
            ++n;
        }
        const auto end = std::chrono::steady_clock::now();
        frames += n;
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count() / std::max(n, 1));
    }
    state.counters["frames_per_move"] = static_cast<double>(frames) / std::max<long>(1, state.iterations());
    state.counters["squares_moving"] = static_cast<double>(moved) / std::max<long>(1, state.iterations());
}
BENCHMARK(BM_SlideboxFrameWithTwentyMovingSquares)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace slidebox_frame_bench
