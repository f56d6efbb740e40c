#pragma once
// Where to put the stars of a hard level: every board state reachable from a
// layout is found breadth-first, and a state's arrangement of squares (cells
// and colours, arrows aside, since a star asks nothing of a square's arrow)
// is as far from the start as the first state that shows it. Stars placed on
// an arrangement first shown at depth d make a level whose shortest solution
// is exactly d taps.
#include "tools/slidebox/board.h"

#include <cstddef>
#include <string>
#include <vector>

namespace slidebox_tools {

struct GoalCandidate {
    BoardState state;  // the first state found with this arrangement
    int depth = 0;     // taps from the start
};

struct GoalSearchResult {
    // Arrangements whose squares all stand where a star may go (bare cells
    // on which no square starts), grouped by depth: byDepth[d] holds those first reached in d taps.
    std::vector<std::vector<GoalCandidate>> byDepth;
    std::size_t statesFound = 0;
    bool complete = false;  // every reachable state was found within the limit
};

// Explores at most `maxStates` states. Depths below the deepest one reached
// are exact even when the limit cuts the search short.
GoalSearchResult SearchGoals(const Board& board, std::size_t maxStates);

// The arrangement's text: (cell, colour) of every square, sorted.
std::string ArrangementKey(const BoardState& state);

}  // namespace slidebox_tools
