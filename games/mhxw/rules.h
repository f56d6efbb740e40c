#pragma once
// 摸黑校位's rules, free of the engine: the scene (MapControy), the solver in
// tools/mhxw and the tests all slide and judge by these functions.
//
// An n × n board holds n tiles of each of n colours (colour numbers 0..n−1).
// A slide moves one whole row (left, right) or column (up, down) by one
// cell; the tile pushed off one edge comes back at the opposite edge. The
// board is passed when every row is one colour; which colour lies in which
// row is free.
#include "games/mhxw/mhxw_config.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mhxw {

using Direction = GameConfig::fx;

// The board sizes the game deals.
inline constexpr int kBoardSizes[] = {4, 6, 8};
// Boards from 2 × 2 up to this size can be judged and solved.
inline constexpr int kMaxBoardSize = 8;
// A tile that has not been dealt a colour yet.
inline constexpr int kUncoloured = -1;

struct CellPos {
    int x = 0;  // column, from 0 at the left
    int y = 0;  // row, from 0 at the top
    bool operator==(const CellPos&) const = default;
};

// Colour numbers by cell, row by row from the top row.
struct Board {
    int n = 0;
    std::vector<int> colors;

    static Board Empty(int n) { return {n, std::vector<int>(static_cast<std::size_t>(n * n), kUncoloured)}; }
    int at(CellPos p) const { return colors[static_cast<std::size_t>(p.y * n + p.x)]; }
    int& at(CellPos p) { return colors[static_cast<std::size_t>(p.y * n + p.x)]; }
    bool operator==(const Board&) const = default;
};

// One slide: the cell of the tile swiped (before the slide) and the way.
struct Slide {
    CellPos tile;
    Direction dir = Direction::左边;
    bool operator==(const Slide&) const = default;
};

// Whether a left/right slide (the row) or up/down (the column).
inline bool Horizontal(Direction d) { return d == Direction::左边 || d == Direction::右边; }

// Whether the tile at `p` moves when `slide` is made: the swiped tile's row
// for a horizontal slide, its column for a vertical one.
bool Moves(CellPos p, const Slide& slide);

// Where a moving tile at `p` goes on an n × n board: one cell the slide's
// way (up is towards row 0), wrapping round at the edges.
CellPos Destination(int n, CellPos p, Direction d);

// Makes the slide on the board.
void ApplySlide(Board& board, const Slide& slide);

// True when every row is one colour. A board with an uncoloured tile is not passed.
bool IsPass(const Board& board);

// True when the board is n × n (2 ≤ n ≤ kMaxBoardSize) with exactly n tiles
// of each colour 0..n−1: what every deal gives, and what the solver takes.
bool IsDeal(const Board& board);

// Colours `tiles` tiles with `colorNumber` tiles of each colour 0, 1, …:
// tiles are drawn one by one from a pool (uniformly, `pick(size)` giving a
// position in [0, size)); the first colorNumber drawn get colour 0, the next
// colour 1, and so on. Returns the colour of each tile by its index.
template <class Pick>
std::vector<int> DealColours(int tiles, int colorNumber, Pick&& pick) {
    std::vector<int> colours(static_cast<std::size_t>(tiles), kUncoloured);
    std::vector<int> pool(static_cast<std::size_t>(tiles));
    for (int i = 0; i < tiles; ++i) pool[static_cast<std::size_t>(i)] = i;
    int k = 0, count = 0;
    while (!pool.empty()) {
        int at = pick(static_cast<int>(pool.size()));
        if (at < 0 || at >= static_cast<int>(pool.size())) at = 0;
        colours[static_cast<std::size_t>(pool[static_cast<std::size_t>(at)])] = k;
        pool.erase(pool.begin() + at);
        if (++count == colorNumber) {
            ++k;
            count = 0;
        }
    }
    return colours;
}

// A deal of an n × n board: n tiles of each of n colours, dealt again
// while it comes out already solved (a contest would pass at once).
template <class Pick>
Board Deal(int n, Pick&& pick) {
    Board board{n, {}};
    do board.colors = DealColours(n * n, n, pick);
    while (IsPass(board));
    return board;
}

// The text form of a board: one line a row from the top, one digit a cell
// (its colour number), e.g. "0011\n2233\n…". Reading also takes "/" between rows
// and ignores spaces and blank lines.
std::string WriteBoard(const Board& board);
// The board, or nullopt with `error` saying what is wrong; only deals (IsDeal) are taken.
std::optional<Board> ParseBoard(std::string_view text, std::string& error);

// The direction's text ("左边", …) and its short form for tools ("L", "R", "U", "D").
const char* ToString(Direction d);
const char* ShortName(Direction d);

}  // namespace mhxw
