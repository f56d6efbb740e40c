#pragma once
// 数字连线's rules, free of the engine: the board (StageControl), the stage
// tools (tools/szlx) and the tests all step lines by this one rule.
//
// A grid of xcount × ycount positions in row-major order (index = row ×
// xcount + column, 0 at the top left) holds holes (−1, no cell), start cells
// (0) and numbered cells (1 or more). Lines start on the start cells and
// step to an orthogonal neighbour whose number is not smaller than the one
// the line ends on; no cell lies on two lines. The stage is passed when
// every cell lies on a line.
#include <string>
#include <vector>

namespace szlx {

inline constexpr int kHole = -1;
inline constexpr int kStart = 0;
// Grids of 1 to this many columns and rows are read.
inline constexpr int kMaxSide = 16;

struct Stage {
    int xcount = 0;
    int ycount = 0;
    std::vector<int> values;  // xcount × ycount entries, row-major

    bool operator==(const Stage&) const = default;
    int size() const { return xcount * ycount; }
    bool isCell(int index) const { return index >= 0 && index < size() && values[index] >= 0; }
    bool isStart(int index) const { return isCell(index) && values[index] == kStart; }
    // Start cells in row-major order (the order they take the start colours).
    std::vector<int> starts() const;
    int cellCount() const;
};

// A line is the indices of its cells, from its start cell on.
using Line = std::vector<int>;

// Whether a line ending on cell `cur` (value `curValue`) may step onto cell
// `next` (value `nextValue`) of a grid `xcount` wide: the number does not
// fall, and `next` is directly above or below `cur`, or beside it in the
// same row (no wrap from the last column to the next row).
bool CheckLink(int curValue, int cur, int nextValue, int next, int xcount);

// Whether `lines` pass `stage`: one line per start cell (in any order), each
// from its start cell through cells stepped by CheckLink, no cell twice, and
// every cell covered. On failure `why` says what is wrong.
bool CoversStage(const Stage& stage, const std::vector<Line>& lines, std::string* why = nullptr);

}  // namespace szlx
