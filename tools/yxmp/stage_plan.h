#pragma once
// The 异行谜盘 stage set: the board, piece and hole counts of each of the 60
// stages and the generator that makes them. Boards grow from 3 × 3 to 6 × 6
// (some oblong, all fitting the stage at scale 1); within a size the
// difficulty (the shortest solution's length, and how much of it the pieces
// spend making way for each other) rises, and a new size starts gently.
#include "games/yxmp/rules.h"
#include "tools/yxmp/solver.h"

#include <cstdint>
#include <vector>

namespace yxmp_tools {

inline constexpr int kStageCount = 60;
inline constexpr std::uint64_t kDefaultSeed = 20260603;

struct StagePlan {
    int stage = 0;  // 1-based
    int columns = 0, rows = 0;
    int pieces = 0;
    int holes = 0;
    int length = 0;        // the shortest solution aimed at
    int interference = 0;  // swipes of it spent making way, aimed at
};

std::vector<StagePlan> PlanStages();

struct MadeStage {
    yxmp::StageData stage;
    SolveResult solution;  // its shortest solution
};

// One stage of the plan: of many random boards (holes keeping the board in
// one piece, targets and pieces on open cells, the board not passed at the
// start), the one nearest the aimed length and interference. Deterministic
// for a seed.
MadeStage MakeStage(const StagePlan& plan, std::uint64_t seed);

// Every stage of the plan, in order; within a run of one board size the
// stages are ordered by difficulty (length, then interference),
// so the curve never drops inside a size whatever the draws gave.
std::vector<MadeStage> MakeStages(const std::vector<StagePlan>& plan, std::uint64_t seed);

}  // namespace yxmp_tools
