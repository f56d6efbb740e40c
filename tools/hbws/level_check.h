#pragma once
// The proof of a folder of 黑白无双 levels (CubeMap1.json …): each parses,
// its stored solution turns its start all white, no shorter tap set does
// (solved over GF(2)), it does not start all white, and along the levels the
// blocks never shrink and within a size the solutions never shorten. The
// command's --check and the content test both run it.
#include "tools/hbws/cube_solver.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hbws_tools {

struct LevelReport {
    int level = 0;
    BlockSize size;
    int steps = 0;    // length of the stored solution
    int nullity = -1;  // of the block size's flip matrix; −1 when the level was not read
    std::vector<std::string> faults;  // empty: the level is sound
};

// The file of level n in `dir`.
std::filesystem::path LevelPath(const std::filesystem::path& dir, int level);

// Reports on level n of `dir` alone (its order among the levels aside).
LevelReport CheckLevel(const std::filesystem::path& dir, int level);
// Reports on levels 1..count of `dir`, in order.
std::vector<LevelReport> CheckLevels(const std::filesystem::path& dir, int count);

}  // namespace hbws_tools
