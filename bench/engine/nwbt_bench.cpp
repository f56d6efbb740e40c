// 女娲补天: one puzzle generated (CreateStage); the checker proving 100,000
// generated puzzles; and in the real program, headless, the frame that
// starts a puzzle (generate, board, candidates, cube painted, drawn) and a
// frame while the cube is dragged.
#include "bench/engine/bench_program.h"
#include "games/nwbt/btn_script.h"
#include "games/nwbt/cube_controy.h"
#include "games/nwbt/nwbt_data.h"
#include "tools/nwbt/net_census.h"
#include "tools/nwbt/stage_proof.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

void BM_NwbtCreateStage(benchmark::State& state) {
    // The fixed seed makes every run start from the same sequence of puzzles. The maker is built
    // once, outside the timed loop, so only CreateStage is measured.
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
        // A cube has exactly 11 different nets, so a batch without a single faulty puzzle still
        // fails if its census does not hold 11.
        if (census.faulty || census.nets.size() != 11) state.SkipWithError("a puzzle failed its proof");
    }
}
// One iteration already covers all 100,000 puzzles, so the reported time is for the whole batch:
// 1,000 ms would mean 10 µs a puzzle.
BENCHMARK(BM_NwbtCheck100000Puzzles)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program in scene 1, the hard mode chosen (the whole 6 × 6 board).
class HardMode : public BenchProgram {
public:
    HardMode()
        : BenchProgram("puzzles-bench-nwbt", 1, "", [](ProgramOptions& o) {
              o.seed = 1;
              NWBT::NWBTData::InitData();
          }) {
        frames(5);
        // With no instance after five frames the click is skipped silently, so each benchmark
        // tests its own pointer before timing.
        if (NWBT::BtnScript* buttons = NWBT::BtnScript::nInstace.get()) buttons->DifficultyClick();
        frames(1);
    }
    // The puzzle data is static and outlives this object, so it is initialised again, but only
    // once close() has run.
    ~HardMode() override {
        close();
        NWBT::NWBTData::InitData();
    }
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
    // Empty when there is no cube or no centre is found for it; both cases end in the skip below.
    auto centre = cube ? game.centreOf(*cube->CubeForm) : std::nullopt;
    if (!centre) {
        state.SkipWithError("the cube is not on screen");
        return;
    }
    game.pointer(engine::InputEvent::Kind::PointerMove, *centre);
    game.pointer(engine::InputEvent::Kind::PointerDown, *centre);
    // This untimed frame takes in the press, so the loop times dragging alone.
    game.program().frame();
    float dx = 0;
    for (auto _ : state) {
        // dx climbs 3, 6, ... 30, 33, then jumps to -30 and climbs again: 22 positions a cycle,
        // each different from the last, so no timed frame has a still pointer.
        dx = dx > 30 ? -30 : dx + 3;  // back and forth over the cube
        game.pointer(engine::InputEvent::Kind::PointerMove, *centre + engine::Vec2{dx, dx / 2});
        game.program().frame();
    }
    // The drag is released and given a frame before the destructor closes the program.
    game.pointer(engine::InputEvent::Kind::PointerUp, *centre);
    game.program().frame();
}
BENCHMARK(BM_NwbtFrameDraggingTheCube)->Unit(benchmark::kMicrosecond);

}  // namespace
