#pragma once
// 异行谜盘's rules, free of the engine: the stage grids, the one-cell swipe,
// the piece colours, the pass test, the stage check, the fallback deal and
// the board layout. The scene (StageControl, OprItem, DataHandler), the stage
// tools (tools/yxmp) and the tests all play by these functions.
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace yxmp {

// Board sizes a stage may have, on either axis.
inline constexpr int kMinBoardSize = 1;
inline constexpr int kMaxBoardSize = 16;
inline bool IsBoardSize(int n) { return n >= kMinBoardSize && n <= kMaxBoardSize; }

// An X × Y grid of int32 indexed [x, y]: x the column (0 at the left), y the
// row (0 at the top). Stored column by column, as the stage files list it:
// entry k is cell [k div Y, k mod Y].
class Grid {
public:
    Grid() = default;
    Grid(int x, int y) : x_(x), y_(y), cells_(static_cast<std::size_t>(x) * static_cast<std::size_t>(y), 0) {}

    int X() const { return x_; }
    int Y() const { return y_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < x_ && y < y_; }
    int& at(int x, int y) { return cells_[index(x, y)]; }
    int at(int x, int y) const { return cells_[index(x, y)]; }
    // Entry k of the file's list.
    int& entry(std::size_t k) { return cells_[k]; }
    int entry(std::size_t k) const { return cells_[k]; }
    std::size_t size() const { return cells_.size(); }
    bool operator==(const Grid&) const = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(y_) + static_cast<std::size_t>(y);
    }
    int x_ = 0, y_ = 0;
    std::vector<int> cells_;
};

// The three grids of a stage. maps: −1 or less a hole, 0 a plain cell, k > 0
// the target of piece k. nums: the pieces at the start (0 none, k piece k).
// oprs: the pieces now, a copy of nums changed by every move.
struct StageData {
    Grid maps, nums, oprs;

    StageData() = default;
    StageData(int x, int y) : maps(x, y), nums(x, y), oprs(x, y) {}
    int X() const { return maps.X(); }
    int Y() const { return maps.Y(); }
};

// The swipe directions, numbered as the swipe detector numbers them.
enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
inline constexpr Direction kDirections[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
const char* DirectionName(Direction d);
std::optional<Direction> DirectionNamed(const char* name);

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};
// The cell a swipe from `from` aims at: Up is row − 1, Down row + 1.
Cell Neighbour(Cell from, Direction d);
// Whether a piece may enter `to`: on the board, no piece there, not a hole.
bool CanEnter(const StageData& stage, Cell to);
// Moves the piece at `from` one cell in direction `d` when it may; false
// (nothing changed) when there is no piece there or the way is closed.
bool MovePiece(StageData& stage, Cell from, Direction d);

// How a piece is coloured: on its own target, on no target, on another's.
enum class PieceLook { Right, Normal, Error };
PieceLook LookOf(int mapValue, int pieceValue);

// Every target holds the piece of its number (pieces on plain cells and
// pieces without a target do not matter).
bool IsFinished(const Grid& maps, const Grid& oprs);
// The stage rule: targets unique, pieces unique, every piece has a target and
// every target a piece.
bool IsWellFormed(const Grid& maps, const Grid& nums);

// The fallback deal: 4 × 4, no holes, targets 1..4 on random cells, pieces
// 1..4 on random cells of the twelve left, so no piece starts on a target.
StageData DealFallback(std::mt19937_64& random);

// Board layout in canvas units, integer arithmetic truncating toward zero:
// cell [x, y] of an X × Y board of pitch w × h sits at (x0 + x w, y0 − y h)
// with x0 = w (1 − X) / 2 and y0 = h (Y − 1) / 2, so the board is centred.
struct CellPosition {
    int x = 0, y = 0;
    bool operator==(const CellPosition&) const = default;
};
CellPosition CellPositionOf(int X, int Y, int width, int height, Cell c);
// The cell pitch the scene uses (ItemWidth, ItemHeight), and the area the
// board has on the stage screen: a larger board is scaled down to fit it.
inline constexpr int kItemPitch = 100;
inline constexpr float kBoardAreaWidth = 640;
inline constexpr float kBoardAreaHeight = 640;

// The uniform scale (at most 1) that fits an X × Y board of pitch w × h into
// an area of the given size.
float FitScale(int X, int Y, int width, int height, float areaWidth, float areaHeight);

}  // namespace yxmp
