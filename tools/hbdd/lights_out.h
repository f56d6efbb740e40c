#pragma once
// The 黑白迭代 flip rule as linear algebra over GF(2). A tap flips a cell
// and its (up to four) orthogonal neighbours; flipping twice undoes a flip,
// so a set of taps matters, not their order or repetition, and the board a
// set of taps makes from all white is A·x, with A the n² × n² matrix whose
// column i is the flip pattern of cell i. Solving A·x = target by Gaussian
// elimination gives one solution; adding any vector of A's null space gives
// the others. The shortest solution is the lightest of them, found by trying
// every combination of the null space's basis (at most 2^8 for boards up to
// 12 × 12, where the null space has at most 8 dimensions).
#include "games/hbdd/level_file.h"

#include <bitset>
#include <optional>
#include <vector>

namespace hbdd_tools {

using hbdd::CellPos;

inline constexpr int kMaxSide = hbdd::kMaxBoardSize;
inline constexpr int kMaxCells = kMaxSide * kMaxSide;

// A board's cells, bit y·n + x set for a black cell (or a tapped one).
using Cells = std::bitset<kMaxCells>;

inline int CellIndex(int n, CellPos p) { return p.y * n + p.x; }

// The cells one tap at `p` flips on an n × n board.
Cells FlipPattern(int n, CellPos p);
// The board the taps make from all white.
Cells Apply(int n, const std::vector<CellPos>& taps);
// The target board of a level file.
Cells TargetOf(const hbdd::LevelFile& level);

struct Solution {
    std::vector<CellPos> taps;  // a shortest set of taps, in reading order (row by row)
    int nullity = 0;            // dimension of the null space: 2^nullity solutions exist
};

// A shortest tap set that turns an all-white n × n board into `target`;
// nullopt when no tap set does (possible only when the null space is not
// trivial). n must be 1..kMaxSide.
std::optional<Solution> SolveShortest(int n, const Cells& target);

}  // namespace hbdd_tools
