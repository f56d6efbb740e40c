#pragma once
// Breadth-first search over board states for the fewest taps that solve a
// level. A tap is named by the cell of the tapped square at the moment of the
// tap (row 0 is the top row), so a test can tap that square on screen.
#include "tools/slidebox/board.h"

#include <cstddef>
#include <vector>

namespace slidebox_tools {

struct Tap {
    int row = 0;
    int column = 0;
    bool operator==(const Tap&) const = default;
};

struct Solution {
    bool solved = false;
    bool gaveUp = false;          // the state limit was reached first
    std::vector<Tap> taps;        // a shortest solution
    std::size_t statesExplored = 0;  // distinct board states reached
    // Taps with a choice: states on the solution's path with more than one
    // tap leading to a new state, a measure of how much the player must think.
    int branchingSteps = 0;
};

struct SolveLimits {
    std::size_t maxStates = 2'000'000;
};

Solution Solve(const Board& board, const SolveLimits& limits = SolveLimits{});
Solution SolveLevel(const LevelFile& level, const SolveLimits& limits = SolveLimits{});

// The state after the given taps from the start (throws std::invalid_argument
// when a tap names a cell with no square or a tap the rules do not support).
BoardState ReplayTaps(const Board& board, const std::vector<Tap>& taps);

}  // namespace slidebox_tools
