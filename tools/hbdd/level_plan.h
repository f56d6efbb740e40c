#pragma once
// The 黑白迭代 level set: which board size and how many taps each of the
// 100 levels gets, and the generator that makes them. Sizes grow from 3 × 3
// to 7 × 7; within each size the shortest solution grows by a tap every few
// levels, and a new size starts a little easier than the last size ended,
// so each size is first met gently.
#include "games/hbdd/level_file.h"

#include <cstdint>
#include <vector>

namespace hbdd_tools {

struct LevelPlan {
    int level = 0;  // 1-based
    int size = 0;   // board side
    int taps = 0;   // length of the level's shortest solution
};

inline constexpr int kLevelCount = 100;

// The plan of every level, in order.
std::vector<LevelPlan> PlanLevels();

// Generates the levels of the plan. Deterministic for a seed: each target is
// the board a random set of `taps` distinct cells makes from all white,
// drawn again until its shortest solution has exactly `taps` taps and it is
// not a board an earlier level of the same size already uses. The stored
// solution is that shortest one, in reading order.
std::vector<hbdd::LevelFile> GenerateLevels(const std::vector<LevelPlan>& plan, std::uint64_t seed);

inline constexpr std::uint64_t kDefaultSeed = 20200611;

}  // namespace hbdd_tools
