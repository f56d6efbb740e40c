#pragma once
// The 数字连线 stage generator. A stage is made from a cover of the grid by
// a few lines: a random Hamiltonian path through the cells (holes left out),
// stirred by backbite moves and cut into the lines, each read from a start
// cell. Numbers climb along each line (repeats and jumps), then the solver
// shapes them: a second way of covering the grid is broken by raising the
// rest of a line or lowering its beginning, and numbers are merged into
// repeats for as long as the cover stays the only one.
#include "games/szlx/rules.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace szlx_tools {

inline constexpr int kStageCount = 60;
inline constexpr std::uint64_t kDefaultSeed = 20261224;
// The highest number a stage uses (the cells have pictures up to it).
inline constexpr int kMaxNumber = 255;

struct StagePlan {
    int xcount = 4, ycount = 4;
    int lines = 1;       // start cells
    int holes = 0;
    double merge = 0.2;  // share of the cells offered a merge into a repeat
};

struct MadeStage {
    szlx::Stage stage;
    std::vector<szlx::Line> solution;  // in start-cell order
    bool unique = false;
    std::int64_t nodes = 0;            // the solver's steps proving it
};

// The plan of the shipped stages, stage 1 first: sizes 4 × 4 up to 6 × 9,
// each size opening with fewer lines and merges than it ends with.
std::vector<StagePlan> PlanStages();

// One stage by `plan`; nullopt when no cover with a unique solution was found
// within the attempts (`requireUnique`), or none at all.
std::optional<MadeStage> MakeStage(const StagePlan& plan, std::mt19937_64& rng, bool requireUnique = true);

// Every shipped stage, deterministically from `seed`; within each size the
// stages are ordered by the solver's effort. Where a size yields no unique
// stage, one with several solutions is taken (MadeStage::unique false).
std::vector<MadeStage> MakeStages(std::uint64_t seed = kDefaultSeed);

}  // namespace szlx_tools
