// 女娲补天: one puzzle generated (CreateStage); the checker proving 100,000
// generated puzzles; and in the real program, headless, the frame that
// starts a puzzle (generate, board, candidates, cube painted, drawn) and a
// frame while the cube is dragged.
#include "app/program.h"
#include "engine/runtime/locate.h"
#include "games/nwbt/btn_script.h"
#include "games/nwbt/cube_controy.h"
#include "games/nwbt/nwbt_data.h"
#include "tools/nwbt/net_census.h"
#include "tools/nwbt/stage_proof.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

void BM_NwbtCreateStage(benchmark::State& state) {
    std::mt19937_64 random(1);
    NWBT::StageMaker maker = nwbt_tools::MakeGenerator(random);
    for (auto _ : state) {
        maker.CreateStage();
        benchmark::DoNotOptimize(maker.StageData.opts.size());
    }
}
BENCHMARK(BM_NwbtCreateStage)->Unit(benchmark::kMicrosecond);

void BM_NwbtCheck100000Puzzles(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream faults;
        const auto census = nwbt_tools::CheckSeeds(1, 100000, faults);
        if (census.faulty || census.nets.size() != 11) state.SkipWithError("a puzzle failed its proof");
    }
}
BENCHMARK(BM_NwbtCheck100000Puzzles)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program in scene 1, the hard mode chosen (the whole 6 × 6 board).
class HardMode {
public:
    HardMode() {
        options_.headless = true;
        options_.dataDir = fs::temp_directory_path() / "puzzles-bench-nwbt";
        options_.resources = PUZZLES_RESOURCE_DIR;
        options_.logLevel = "error";
        options_.server = options_.geo = "http://127.0.0.1:9";
        options_.scene = 1;
        options_.seed = 1;
        fs::remove_all(options_.dataDir);
        fs::create_directories(options_.dataDir);
        NWBT::NWBTData::InitData();
        program_ = std::make_unique<Program>(options_);
        for (int i = 0; i < 5; ++i) program_->frame();
        if (NWBT::BtnScript* buttons = NWBT::BtnScript::nInstace.get()) buttons->DifficultyClick();
        program_->frame();
    }
    ~HardMode() {
        program_.reset();
        fs::remove_all(options_.dataDir);
        NWBT::NWBTData::InitData();
    }
    Program& program() { return *program_; }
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

void BM_NwbtFrameStartingAPuzzle(benchmark::State& state) {
    HardMode game;
    NWBT::BtnScript* buttons = NWBT::BtnScript::nInstace.get();
    if (!buttons) {
        state.SkipWithError("the scene did not start");
        return;
    }
    for (auto _ : state) {
        buttons->PlayGame();
        game.program().frame();
    }
}
BENCHMARK(BM_NwbtFrameStartingAPuzzle)->Unit(benchmark::kMicrosecond);

void BM_NwbtFrameDraggingTheCube(benchmark::State& state) {
    HardMode game;
    NWBT::CubeControy* cube = NWBT::CubeControy::nInstace.get();
    auto centre = cube ? engine::screenCenterOf(game.program().world(), game.program().runtime().viewport(),
                                                *cube->CubeForm)
                       : std::nullopt;
    if (!centre) {
        state.SkipWithError("the cube is not on screen");
        return;
    }
    game.pointer(engine::InputEvent::Kind::PointerMove, *centre);
    game.pointer(engine::InputEvent::Kind::PointerDown, *centre);
    game.program().frame();
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 30 ? -30 : dx + 3;  // back and forth over the cube
        game.pointer(engine::InputEvent::Kind::PointerMove, *centre + engine::Vec2{dx, dx / 2});
        game.program().frame();
    }
    game.pointer(engine::InputEvent::Kind::PointerUp, *centre);
    game.program().frame();
}
BENCHMARK(BM_NwbtFrameDraggingTheCube)->Unit(benchmark::kMicrosecond);

}  // namespace
