#pragma once
// The 黑白无双 level set: which block size and how many taps each level
// gets, and the generator that makes them. Blocks grow from 3 × 3 in 2
// layers to 6 × 6 in 5 layers, through sizes whose null space is small or
// empty (most have a single solution for every block); within each size the
// shortest solution grows by a tap every level or two, and a new size
// starts a little easier than the last one ended.
#include "games/hbws/level_file.h"
#include "tools/hbws/cube_solver.h"

#include <cstdint>
#include <vector>

namespace hbws_tools {

struct LevelPlan {
    int level = 0;     // 1-based
    BlockSize size;    // x, layers, z
    int taps = 0;      // length of the level's shortest solution
};

inline constexpr int kLevelCount = 60;

// The plan of every level, in order.
std::vector<LevelPlan> PlanLevels();

// Generates the levels of the plan. Deterministic for a seed: each level's
// start is the block a random set of `taps` distinct cubes makes from all
// white, drawn again until its shortest solution has exactly `taps` taps and
// no earlier level of the same size starts the same. The stored solution is
// that shortest one, grouped by layer (lowest first), so a hint switches
// layer once per layer it uses.
std::vector<hbws::LevelFile> GenerateLevels(const std::vector<LevelPlan>& plan, std::uint64_t seed);

// The level file of a block: laid out as the tool lays it out, `black`
// cubes black, `steps` as its stored solution.
hbws::LevelFile MakeLevel(BlockSize size, const Cubes& black, const std::vector<CubePos>& steps);

inline constexpr std::uint64_t kDefaultSeed = 20200717;

}  // namespace hbws_tools
