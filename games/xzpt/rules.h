#pragma once
// 旋转拼图's rules, free of the engine: the scene (DataHandler, StageControl),
// the solver in tools/xzpt and the tests all deal, turn and judge by these.
//
// A board is n × n cells of colours 1 to 4 (n even). The goal gives each
// quadrant one colour; a deal puts n² / 4 cells of each colour anywhere. A
// press on button (i, j) turns the 2 × 2 block whose top-left cell is [i, j]
// a quarter clockwise: [i, j] → [i, j + 1] → [i + 1, j + 1] → [i + 1, j] → [i, j].
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace XZPT {

inline constexpr int kColours = 4;
// The board sizes the game plays.
inline constexpr int kSizes[] = {4, 6, 8};

// An n × n grid of colours indexed [row, column], row 0 at the top.
struct Grid {
    int n = 0;
    std::vector<std::int32_t> cells;  // row-major

    Grid() = default;
    // A size below 0 makes an empty grid.
    explicit Grid(int size)
        : n(size > 0 ? size : 0), cells(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0) {}
    std::int32_t& at(int r, int c) { return cells[static_cast<std::size_t>(r * n + c)]; }
    std::int32_t at(int r, int c) const { return cells[static_cast<std::size_t>(r * n + c)]; }
    bool operator==(const Grid&) const = default;
};

// A rotate button: the block whose top-left cell is [i, j].
struct Press {
    int i = 0;
    int j = 0;
    bool operator==(const Press&) const = default;
};

// Whether (i, j) names a block of an n × n board: 0 ≤ i, j ≤ n − 2.
inline bool IsBlock(int n, Press p) { return p.i >= 0 && p.j >= 0 && p.i < n - 1 && p.j < n - 1; }

// Whether the board holds n² / 4 cells of each colour 1 to 4 and nothing else.
bool HasDealtColours(const Grid& board);

// The goal of an n × n board. `draw(k)` answers a random index in [0, k):
// the colours 1 to 4 are drawn one by one from those left and given, in
// drawing order, to the top-left, top-right, bottom-left and bottom-right quadrants.
template <class Draw>
Grid MakeGoal(int n, Draw&& draw) {
    std::vector<int> left{1, 2, 3, 4};
    int quadrant[kColours] = {};
    for (int& colour : quadrant) {
        const auto k = static_cast<std::size_t>(draw(static_cast<int>(left.size())));
        colour = left[k];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    Grid goal(n);
    const int h = n / 2;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) goal.at(r, c) = quadrant[(r < h ? 0 : 2) + (c < h ? 0 : 1)];
    return goal;
}

// A deal: a bag of n² / 4 cells of each colour; each cell, row by row from
// the top and left to right, takes a colour drawn at random out of the bag.
// Only even sizes can be dealt: any other gives a board without colours.
template <class Draw>
Grid DealBoard(int n, Draw&& draw) {
    if (n <= 0 || n % 2 != 0) return Grid(n);
    std::vector<std::int32_t> bag;
    bag.reserve(static_cast<std::size_t>(n * n));
    for (int colour = 1; colour <= kColours; ++colour) bag.insert(bag.end(), static_cast<std::size_t>(n * n / 4), colour);
    Grid board(n);
    for (std::int32_t& cell : board.cells) {
        const auto k = static_cast<std::size_t>(draw(static_cast<int>(bag.size())));
        cell = bag[k];
        bag[k] = bag.back();  // the bag has no order, so the last one fills the gap
        bag.pop_back();
    }
    return board;
}

// A deal that is not already the goal: dealt again while it equals it, so no
// stage can be passed (or submitted blind) without a single turn.
template <class Draw>
Grid DealUnsolved(const Grid& goal, Draw&& draw) {
    Grid board = DealBoard(goal.n, draw);
    while (HasDealtColours(board) && board == goal) board = DealBoard(goal.n, draw);
    return board;
}

// The four cells of block (i, j) in the order a clockwise turn carries a
// colour along: [i, j], [i, j + 1], [i + 1, j + 1], [i + 1, j].
inline std::pair<int, int> BlockCell(Press p, int k) {
    static constexpr int dr[4] = {0, 0, 1, 1};
    static constexpr int dc[4] = {0, 1, 1, 0};
    return {p.i + dr[k], p.j + dc[k]};
}

// Turns block p of `board` a quarter clockwise; false (and no change) when
// p is not a block of the board.
bool TurnClockwise(Grid& board, Press p);

// Whether `board` shows `goal` at every cell whose goal colour is positive
// (every cell of a dealt goal). Boards of another size never match.
bool Matches(const Grid& board, const Grid& goal);


// The stage clock: hours, minutes and seconds of `seconds`, each in decimal
// without leading zeros ("0:0:0"; 3725 → "1:2:5"). Negative counts show 0:0:0.
std::string ClockText(long long seconds);

// The six modes: three board sizes, in practice (colours shown) and blind form.
enum class GameMode : std::int32_t { Show4X4 = 1, Show6X6 = 2, Show8X8 = 3, Hide4X4 = 4, Hide6X6 = 5, Hide8X8 = 6 };

struct ModeInfo {
    GameMode mode;
    int size;           // board side
    bool shown;         // colours shown: practice
    const char* title;  // the stage's title
    GameMode next;      // what the "next" buttons play
};

// The mode's row; an unknown value reads as Show4X4's.
const ModeInfo& InfoOf(GameMode mode);
// Whether `value` is one of the six modes.
bool IsMode(int value);

}  // namespace XZPT
