#pragma once
// The 异行谜盘 solver: A* over the pieces' positions. A swipe moves one piece
// one cell; the heuristic is the sum of each piece's shortest way to its
// target around the holes (ignoring the other pieces), which never
// overestimates and changes by at most one a swipe, so the first finished
// board taken from the queue is reached in the fewest swipes.
#include "games/yxmp/rules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace yxmp_tools {

struct Swipe {
    yxmp::Cell from;  // the piece's cell before the swipe
    yxmp::Direction direction;
    bool operator==(const Swipe&) const = default;
};

struct SolveResult {
    bool solved = false;
    std::vector<Swipe> swipes;  // a shortest solution, when solved
    std::size_t explored = 0;   // boards taken from the queue
    int ownDistance = 0;        // the pieces' own distances to their targets, summed
    std::string why;            // when not solved: no way, too many pieces, over the limit

    int length() const { return static_cast<int>(swipes.size()); }
    // Swipes the pieces spend making way for each other.
    int interference() const { return length() - ownDistance; }
};

// The most pieces the solver takes.
inline constexpr int kMaxSolvedPieces = 8;

// Solves the stage from its current pieces (`oprs`). Gives up after
// `maxExplored` boards (0: no limit).
SolveResult Solve(const yxmp::StageData& stage, std::size_t maxExplored = 0);

// Plays `swipes` on a copy of `stage` by the game's rules; the number of
// swipes made before the board first passed, the pass test running after
// each swipe as the game runs it (-1: it never passed). A swipe that cannot
// be made counts as a fault: -2.
int PassesAfter(const yxmp::StageData& stage, const std::vector<Swipe>& swipes);

}  // namespace yxmp_tools
