// 异行谜盘: the A* proof that every shipped stage's recorded solution is a
// shortest one (all 60 stages read and solved, and each stage alone with the
// boards it explores), the frame cost of one swipe on a 6 × 6 board in the
// real program, headless (press and release frames: pointer routing, the
// canvas point query, the move, the recolour, the pass test and the draw),
// ShowMap of the largest shipped stage and of a 16 × 16 board, and an idle
// frame of the same scene.
#include "bench/engine/bench_program.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/opr_item.h"
#include "games/yxmp/stage_control.h"
#include "games/yxmp/stage_file.h"
#include "tools/yxmp/solver.h"
#include "tools/yxmp/stage_plan.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace yxmp_bench {

namespace fs = std::filesystem;

std::vector<yxmp::StageData> ShippedStages() {
    std::vector<yxmp::StageData> stages;
    for (int n = 1; n <= yxmp_tools::kStageCount; ++n) {
        std::ifstream in(fs::path(PUZZLES_RESOURCE_DIR) / "YXMP" / "Config" / ("Stage" + std::to_string(n) + ".txt"));
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (auto stage = yxmp::ParseStage(text.str(), error)) stages.push_back(std::move(*stage));
    }
    return stages;
}

void BM_YxmpProveAllShippedStages(benchmark::State& state) {
    const auto stages = ShippedStages();
    if (stages.size() != static_cast<std::size_t>(yxmp_tools::kStageCount)) {
        state.SkipWithError("a shipped stage cannot be read");
        return;
    }
    std::size_t explored = 0;
    for (auto _ : state) {
        explored = 0;
        int solved = 0;
        for (const auto& stage : stages) {
            const auto result = yxmp_tools::Solve(stage);
            solved += result.solved;
            explored += result.explored;
        }
        if (solved != yxmp_tools::kStageCount) state.SkipWithError("a shipped stage has no solution");
        benchmark::DoNotOptimize(solved);
    }
    state.counters["explored"] = static_cast<double>(explored);
}
BENCHMARK(BM_YxmpProveAllShippedStages)->Unit(benchmark::kMillisecond);

// One stage: its shortest length and the boards the proof takes from the queue.
void BM_YxmpProveStage(benchmark::State& state) {
    static const auto stages = ShippedStages();
    const auto n = static_cast<std::size_t>(state.range(0));
    if (n < 1 || n > stages.size()) {
        state.SkipWithError("no such stage");
        return;
    }
    yxmp_tools::SolveResult result;
    for (auto _ : state) {
        result = yxmp_tools::Solve(stages[n - 1]);
        benchmark::DoNotOptimize(result.explored);
    }
    state.counters["length"] = result.length();
    state.counters["explored"] = static_cast<double>(result.explored);
}
BENCHMARK(BM_YxmpProveStage)->DenseRange(1, yxmp_tools::kStageCount)->Unit(benchmark::kMicrosecond);

// The program on stage 60 (6 × 6), started straight in scene 3.
class Stage60 : public BenchProgram {
public:
    Stage60() : BenchProgram("puzzles-bench-yxmp", 3, R"({"YXMPplay": 60})") { frames(10); }
    bool ready() const { return yxmp::GameControl::Instance && yxmp::GameControl::Instance->NowLevel == 60; }
    // A piece with a free cell to its left or right, and that direction.
    std::optional<std::pair<yxmp::OprItem*, yxmp::Direction>> movablePiece() {
        const yxmp::StageData& stage = *yxmp::DataHandler::Instance->data;
        for (const auto& item : yxmp::StageControl::Instance->item_list)
            if (auto* piece = item ? item->getComponent<yxmp::OprItem>() : nullptr)
                for (yxmp::Direction d : {yxmp::Direction::Left, yxmp::Direction::Right})
                    if (yxmp::CanEnter(stage, yxmp::Neighbour({piece->xindex, piece->yindex}, d)))
                        return std::pair{piece, d};
        return std::nullopt;
    }
    engine::Vec2 pieceCentre(const yxmp::OprItem& piece) { return *centreOf(piece.gameObject()); }
};

// The piece goes one way, then back: every swipe moves it.
void BM_YxmpSwipeOn6x6Board(benchmark::State& state) {
    Stage60 game;
    const auto movable = game.ready() ? game.movablePiece() : std::nullopt;
    if (!movable) {
        state.SkipWithError("stage 60 did not load with a movable piece");
        return;
    }
    auto [piece, direction] = *movable;
    const int startX = piece->xindex;
    for (auto _ : state) {
        const engine::Vec2 from = game.pieceCentre(*piece);
        const float dx = direction == yxmp::Direction::Right ? 40.0f : -40.0f;
        game.pointer(engine::InputEvent::Kind::PointerMove, from);
        game.pointer(engine::InputEvent::Kind::PointerDown, from);
        game.program().frame();
        game.pointer(engine::InputEvent::Kind::PointerMove, {from.x + dx, from.y});
        game.pointer(engine::InputEvent::Kind::PointerUp, {from.x + dx, from.y});
        game.program().frame();
        direction = direction == yxmp::Direction::Right ? yxmp::Direction::Left : yxmp::Direction::Right;
    }
    if (std::abs(piece->xindex - startX) > 1) state.SkipWithError("the swipes did not move the piece back and forth");
    state.counters["swipes"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_YxmpSwipeOn6x6Board)->Unit(benchmark::kMicrosecond);

// ShowMap alone (the old board's objects are removed at the frame's end, outside the timing).
void ShowMapOf(benchmark::State& state, std::optional<yxmp::StageData> board) {
    Stage60 game;
    if (!game.ready()) {
        state.SkipWithError("stage 60 did not load");
        return;
    }
    if (board) *yxmp::DataHandler::Instance->data = std::move(*board);
    auto& stage = *yxmp::StageControl::Instance;
    for (auto _ : state) {
        stage.ShowMap();
        state.PauseTiming();
        game.program().frame();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(stage.item_list.size());
}

void BM_YxmpShowMapStage60(benchmark::State& state) { ShowMapOf(state, std::nullopt); }
BENCHMARK(BM_YxmpShowMapStage60)->Unit(benchmark::kMicrosecond);

// The editor's largest board: 16 × 16 cells, a piece on every other one.
void BM_YxmpShowMap16x16(benchmark::State& state) {
    yxmp::StageData board(16, 16);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y) board.oprs.at(x, y) = board.nums.at(x, y) = (x + y) % 2 ? x * 16 + y + 1 : 0;
    ShowMapOf(state, board);
}
BENCHMARK(BM_YxmpShowMap16x16)->Unit(benchmark::kMicrosecond);

void BM_YxmpIdleFrame6x6(benchmark::State& state) {
    Stage60 game;
    for (auto _ : state) game.program().frame();
}
BENCHMARK(BM_YxmpIdleFrame6x6)->Unit(benchmark::kMicrosecond);

}  // namespace yxmp_bench
