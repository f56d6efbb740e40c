#pragma once
// The 数字连线 solver: a depth-first search over line extensions. Lines are
// drawn one after the other in the order of their start cells; at each step
// the current line takes one more cell or ends. A branch is cut as soon as
// an uncovered cell can no longer be entered (no open line end reaches it
// through uncovered cells by the stepping rule) or more uncovered cells are
// dead ends (nothing left to step on from them) than there are open lines
// to end on them. Every way of covering the grid is met once, so the count
// is exact up to the limit.
#include "games/szlx/rules.h"

#include <cstdint>
#include <vector>

namespace szlx_tools {

// The solver keeps the covered cells in 64 bits.
inline constexpr int kMaxSolvedPositions = 64;

struct SolveResult {
    int count = 0;                                 // solutions found, at most the limit
    std::vector<std::vector<szlx::Line>> solutions;  // the first ones, lines in start-cell order
    std::int64_t nodes = 0;                        // search steps taken
    bool searched = true;                          // false: the grid is too large (or has no start)
};

// Counts the covers of `stage` up to `limit`.
SolveResult Solve(const szlx::Stage& stage, int limit = 2);

}  // namespace szlx_tools
