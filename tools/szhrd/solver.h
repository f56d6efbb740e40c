#pragma once
// Solvers of the 数值华容道 board, free of the engine. Both answer the taps
// that solve a board: each tap the position (1 … n²) of the tile tapped,
// played in order with szhrd::Tap.
//
// SolveShortest: A* over 3 × 3 boards (Manhattan distance, which never
// overestimates), so the answer has the fewest taps.
// SolveConstructive: any size from 3 up: the rows from the top are put in
// place one at a time until two remain (the last two tiles of a row as a
// pair), then those two rows a column at a time (each column's two tiles as
// a pair), then the last 2 × 2 block is turned until it is solved. Short
// enough to replay, not shortest.
#include "games/szhrd/rules.h"

#include <optional>
#include <vector>

namespace szhrd_tools {

using Taps = std::vector<int>;

// nullopt for a board that is not 3 × 3 or cannot be solved.
std::optional<Taps> SolveShortest(const szhrd::Board& board);
// nullopt for a board that cannot be solved (or of a size below 3).
std::optional<Taps> SolveConstructive(const szhrd::Board& board, int n);
// The shortest for 3 × 3, the constructive one above.
std::optional<Taps> Solve(const szhrd::Board& board, int n);

// Plays the taps on a copy of the board with the game's rule; nullopt when a
// tap moves nothing.
std::optional<szhrd::Board> Replay(szhrd::Board board, int n, const Taps& taps);

}  // namespace szhrd_tools
