#pragma once
// A constructive solver for 旋转拼图: it takes any dealt board to its goal
// and answers the buttons (i, j) to press, in order.
//
// Cells are placed row by row from the top. A cell of the first n − 2 rows
// (but the last of its row) is reached by moving one piece of its colour
// along the cheapest chain of blocks that touch no placed cell. The last
// cell of a row, each lower cell of the last two rows, and the final 2 × 4
// corner are finished inside a 2 × 4 window: its three blocks generate every
// permutation of its eight cells (a 2 × 3 window's two give only 120 of the
// 720), so a table of the shortest press sequence of each of the 40,320
// permutations (built once, breadth first) finds the shortest sequence that
// puts the colours wanted and keeps the placed ones.
#include "games/xzpt/rules.h"

#include <optional>
#include <vector>

namespace xzpt_tools {

using XZPT::Grid;
using XZPT::Press;

// The presses that take `board` to `goal`; nullopt when the two are not
// boards of one even size of at least 4 with the same colours in the same
// numbers.
std::optional<std::vector<Press>> Solve(const Grid& board, const Grid& goal);

// `board` after `presses`; a press that names no block is skipped.
Grid Replay(Grid board, const std::vector<Press>& presses);

}  // namespace xzpt_tools
