// The square-pushing solver over every shipped level. Each level is its own
// benchmark with the board states it explores as a counter; "AllLevels"
// solves them all in one go (levels 1 to 50 take a few milliseconds, the hard
// tail 51 to 100 explores about 5.3 million states).
#include "tools/slidebox/solutions_file.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using slidebox_tools::NamedLevel;

const std::vector<NamedLevel>& shippedSlideboxLevels() {
    static const std::vector<NamedLevel> levels = slidebox_tools::LoadLevelFolder(slidebox_tools::ShippedLevelsFolder());
    return levels;
}

void solveOneSlideboxLevel(benchmark::State& state, const NamedLevel* named) {
    slidebox_tools::Board board(named->level);
    slidebox_tools::Solution solution;
    for (auto _ : state) {
        solution = slidebox_tools::Solve(board);
        benchmark::DoNotOptimize(solution.taps.data());
    }
    state.counters["states"] = static_cast<double>(solution.statesExplored);
    state.counters["taps"] = static_cast<double>(solution.taps.size());
    if (!solution.solved) state.SkipWithError("not solved");
}

void solveAllSlideboxLevels(benchmark::State& state) {
    std::size_t states = 0;
    for (auto _ : state) {
        states = 0;
        for (const NamedLevel& named : shippedSlideboxLevels()) {
            slidebox_tools::Solution solution = slidebox_tools::SolveLevel(named.level);
            if (!solution.solved) state.SkipWithError(named.file.c_str());
            states += solution.statesExplored;
        }
    }
    state.counters["levels"] = static_cast<double>(shippedSlideboxLevels().size());
    state.counters["states"] = static_cast<double>(states);
}

const bool slideboxSolverRegistered = [] {
    benchmark::RegisterBenchmark("SlideboxSolver/AllLevels", solveAllSlideboxLevels)->Unit(benchmark::kMillisecond);
    for (const NamedLevel& named : shippedSlideboxLevels())
        benchmark::RegisterBenchmark(("SlideboxSolver/" + named.file).c_str(), solveOneSlideboxLevel, &named)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
