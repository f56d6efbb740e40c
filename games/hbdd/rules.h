#pragma once
// 黑白迭代's rules, free of the engine: the scene (MapControy), the level
// tools (tools/hbdd) and the tests all flip by this one rule.
//
// A tap flips its cell and its up to four orthogonal neighbours between
// black and white; the board does not wrap. Flipping is its own inverse, so
// the order of taps does not matter and a cell tapped twice is as it was.
#include <map>
#include <utility>
#include <vector>

namespace hbdd {

// Boards from 1 × 1 up to this size are played.
inline constexpr int kMaxBoardSize = 12;

struct CellPos {
    int x = 0;  // column, from 0
    int y = 0;  // row, from 0
    bool operator==(const CellPos&) const = default;
};

inline bool OnBoard(int n, CellPos p) { return p.x >= 0 && p.y >= 0 && p.x < n && p.y < n; }

// Calls flip(cell) for every cell a tap at `p` flips on an n × n board: the
// cell itself, then the one below (y + 1), above (y − 1), left and right,
// each only when it is on the board. A tap off the board flips nothing.
template <class Flip>
void ForEachFlipped(int n, CellPos p, Flip&& flip) {
    if (!OnBoard(n, p)) return;
    flip(p);
    if (p.y < n - 1) flip(CellPos{p.x, p.y + 1});
    if (p.y > 0) flip(CellPos{p.x, p.y - 1});
    if (p.x > 0) flip(CellPos{p.x - 1, p.y});
    if (p.x < n - 1) flip(CellPos{p.x + 1, p.y});
}

// The taps of a sequence still in effect, in the order first tapped: a cell
// tapped an even number of times is as it was and drops out.
inline std::vector<CellPos> TapsInEffect(const std::vector<CellPos>& taps) {
    std::map<std::pair<int, int>, int> count;
    std::vector<CellPos> order;
    for (const CellPos& p : taps)
        if (count[{p.x, p.y}]++ == 0) order.push_back(p);
    std::vector<CellPos> inEffect;
    for (const CellPos& p : order)
        if (count[{p.x, p.y}] % 2 == 1) inEffect.push_back(p);
    return inEffect;
}

}  // namespace hbdd
