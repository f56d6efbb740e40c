// 数字连线: the solver over all 60 shipped stages, uniqueness included (in
// all, and stage by stage with its nodes); and in the real program,
// headless: a drawing frame on a 6 × 9 grid with 50 cells on lines (the
// pointer stepping onto the next cell and back, alternately), CreateMap of
// the largest stage, and opening the level chooser (63 buttons refreshed).
#include "bench/engine/bench_program.h"
#include "games/szlx/chose_control.h"
#include "games/szlx/game_control.h"
#include "games/szlx/item_data.h"
#include "games/szlx/stage_control.h"
#include "games/szlx/stage_creater.h"
#include "games/szlx/stage_file.h"
#include "tools/szlx/generator.h"
#include "tools/szlx/solutions_file.h"
#include "tools/szlx/solver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace szlx_bench {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string rather than an error, so it is the parser
// that has to turn it down.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Read on the first call and kept for the whole run. Each benchmark asks for the stages ahead of
// its timing loop, so file reading and parsing stay out of the measured time.
const std::vector<szlx::Stage>& ShippedStages() {
    static const std::vector<szlx::Stage> stages = [] {
        std::vector<szlx::Stage> out;
        for (int n = 1; n <= szlx_tools::kStageCount; ++n) {
            std::string error;
            const auto stage = szlx::ParseStage(
                ReadFile(fs::path(PUZZLES_RESOURCE_DIR) / "SZLX" / "Stage" / ("Stage" + std::to_string(n) + ".txt")),
                error);
            // A stage that fails to parse still takes its place as an empty Stage, and its error
            // text is dropped. This keeps stage n at index n - 1: skipping a bad stage 7 would
            // move stage 8 to index 6.
            out.push_back(stage.value_or(szlx::Stage{}));
        }
        return out;
    }();
    return stages;
}

// Also parsed once. If the file is missing or does not parse, the result is an empty set, and
// looking up a stage in it gives end(), which the caller has to test.
const szlx_tools::Solutions& Recorded() {
    static const szlx_tools::Solutions solutions = [] {
        std::string error;
        return szlx_tools::ParseSolutions(
                   ReadFile(fs::path(PUZZLES_RESOURCE_DIR) / ".." / "tools" / "szlx" / "solutions.json"), error)
            .value_or(szlx_tools::Solutions{});
    }();
    return solutions;
}

void BM_SzlxSolveAllShippedStages(benchmark::State& state) {
    const auto& stages = ShippedStages();
    std::int64_t nodes = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counter reports the nodes of one pass over the stages and
        // not a sum that grows with the iteration count.
        nodes = 0;
        int unique = 0;
        for (const auto& stage : stages) {
            // The 2 leaves room for a second solution; only then does a count of exactly 1 say
            // that a stage is unique.
            const auto solved = szlx_tools::Solve(stage, 2);
            nodes += solved.nodes;
            unique += solved.count == 1;
        }
        if (unique != szlx_tools::kStageCount) state.SkipWithError("a shipped stage is not unique");
        benchmark::DoNotOptimize(unique);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_SzlxSolveAllShippedStages)->Unit(benchmark::kMillisecond);

void BM_SzlxSolveStage(benchmark::State& state) {
    // The argument is the stage number, counted from 1, so 60 reads index 59. The reference points
    // into the static vector and stays valid throughout.
    const auto& stage = ShippedStages()[static_cast<std::size_t>(state.range(0) - 1)];
    std::int64_t nodes = 0;
    for (auto _ : state) {
        const auto solved = szlx_tools::Solve(stage, 2);
        nodes = solved.nodes;
        benchmark::DoNotOptimize(solved.count);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["cells"] = stage.cellCount();
}
// DenseRange includes both ends, which gives one separately timed entry for each stage number.
BENCHMARK(BM_SzlxSolveStage)->DenseRange(1, szlx_tools::kStageCount)->Unit(benchmark::kMicrosecond);

// The program started straight in scene 8 on stage 60 (6 × 9).
class Stage60 : public BenchProgram {
public:
    // The ten frames run in the constructor, before a benchmark looks at the scene's Instance
    // pointers or asks for a cell.
    Stage60() : BenchProgram("puzzles-bench-szlx", 8, R"({"SZLXplay": 60})") { frames(10); }
    // Searches the live cells for the index on each call. An unknown index gives a default Vec2,
    // while a cell that is found must have a centre, because the result is dereferenced unchecked.
    engine::Vec2 cellCentre(int index) {
        for (const auto& item : szlx::StageCreater::Instance->ItemList)
            if (item->ItemIndex == index) return *centreOf(item->gameObject());
        return {};
    }
};

void BM_SzlxDrawingFrame6x9(benchmark::State& state) {
    Stage60 game;
    const auto record = Recorded().find(60);
    if (!szlx::GameControl::Instance || szlx::GameControl::Instance->NowLevel != 60 || record == Recorded().end()) {
        state.SkipWithError("stage 60 did not load");
        return;
    }
    // The cover drawn up to 50 cells, one frame a cell.
    std::vector<int> drawn;
    // Each line starts with a move and a press on its first cell within one frame; every further
    // cell then gets a move and a frame of its own, so the line grows as it would under a dragged
    // pointer.
    for (const auto& line : record->second.lines) {
        game.pointer(engine::InputEvent::Kind::PointerMove, game.cellCentre(line.front()));
        game.pointer(engine::InputEvent::Kind::PointerDown, game.cellCentre(line.front()));
        game.program().frame();
        drawn.push_back(line.front());
        // Starts at 1 because the press already took the first cell. The size test can stop in the
        // middle of a line.
        for (std::size_t k = 1; k < line.size() && drawn.size() < 50; ++k) {
            game.pointer(engine::InputEvent::Kind::PointerMove, game.cellCentre(line[k]));
            game.program().frame();
            drawn.push_back(line[k]);
        }
        // Leaves before the release below, so the pointer is still down on the 50th cell. The
        // timed loop depends on that: its moves carry on this same drag.
        if (drawn.size() >= 50) break;
        game.pointer(engine::InputEvent::Kind::PointerUp, game.cellCentre(line.back()));
        game.program().frame();
    }
    const auto& lines = szlx::StageControl::Instance->line_list;
    std::size_t linked = 0;
    for (const auto& line : lines) linked += line.size();
    // Checks the game's own lists, not just the moves sent. With 50 of the 54 cells covered the
    // stage must not count as passed, or the loop would time a finished board.
    if (linked != 50 || szlx::StageControl::Instance->IsPass()) {
        state.SkipWithError("the cover did not draw");
        return;
    }
    // Back onto the second-to-last cell (the last one is let go), and on again.
    const engine::Vec2 ahead = game.cellCentre(drawn.back());
    const engine::Vec2 back = game.cellCentre(drawn[drawn.size() - 2]);
    // The pointer rests on drawn[49], so the first timed move has to go back to drawn[48];
    // starting with true would send it to the cell it is already on.
    bool forward = false;
    for (auto _ : state) {
        game.pointer(engine::InputEvent::Kind::PointerMove, forward ? ahead : back);
        game.program().frame();
        forward = !forward;
    }
    state.counters["cells_on_lines"] = 50;
}
BENCHMARK(BM_SzlxDrawingFrame6x9)->Unit(benchmark::kMicrosecond);

void BM_SzlxCreateMapLargest(benchmark::State& state) {
    Stage60 game;
    const szlx::Stage& largest = ShippedStages().back();
    auto* creater = szlx::StageCreater::Instance.get();
    if (!creater || largest.xcount * largest.ycount != 54) {
        state.SkipWithError("no 6 x 9 stage");
        return;
    }
    for (auto _ : state) {
        creater->CreateMap(largest);
        // The clean-up frame is kept out of the measurement, but it has to run in every iteration:
        // without it the cells of earlier maps would pile up and later calls would work in an ever
        // fuller scene.
        state.PauseTiming();
        game.program().frame();  // the old cells are destroyed at the frame's end
        state.ResumeTiming();
    }
    state.counters["cells"] = creater->ItemCount();
}
BENCHMARK(BM_SzlxCreateMapLargest)->Unit(benchmark::kMicrosecond);

void BM_SzlxOpenChooser(benchmark::State& state) {
    Stage60 game;
    auto* control = szlx::GameControl::Instance.get();
    if (!control) {
        state.SkipWithError("no game");
        return;
    }
    control->ChoseHandle();  // the first opening makes the buttons
    game.program().frame();
    for (auto _ : state) {
        control->ChoseHandle();
        // Makes the compiler treat the writes to memory as observed. No frame is run here, so the
        // time is that of ChoseHandle alone, without drawing.
        benchmark::ClobberMemory();
    }
    state.counters["buttons"] = control->ShowLevel;
}
BENCHMARK(BM_SzlxOpenChooser)->Unit(benchmark::kMicrosecond);

}  // namespace szlx_bench
