#pragma once
// The 摸黑校位 solver: a constructive one, not a shortest-path search. It
// fills the rows from the top, each with the colour it already holds most
// of. A tile of the row's colour is brought in from below by a conjugate
// that leaves every finished row as it was:
//   shift its row until it lies in column w − 1 (only unfinished rows move),
//   column w − 1 up k (the tile reaches the working row), the working row
//   left by one, column w − 1 down k again;
// the net change is one 3-cycle of tiles: the wrong tile at (w, r) drops
// into the unfinished rows, the tile of the row's colour takes its place in
// row r. Once n − 1 rows are done the last row holds the remaining n tiles
// of the one colour left, so no parity fix-up is ever needed (the order
// inside a row is free).
#include "games/mhxw/rules.h"

#include <optional>
#include <vector>

namespace mhxw_tools {

// The slides (each the cell of the tile swiped and the way) that take the
// board to a pass; nullopt when the board is not a deal (mhxw::IsDeal).
std::optional<std::vector<mhxw::Slide>> Solve(const mhxw::Board& board);

// The board after every slide.
mhxw::Board Play(mhxw::Board board, const std::vector<mhxw::Slide>& slides);

}  // namespace mhxw_tools
