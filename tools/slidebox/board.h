#pragma once
// The board of a level as the movement rules see it: a grid of cells (empty
// or blocked) with fixed objects (direction changers, colour changers, stars,
// teleports), and the squares, which are all that a move changes.
#include "tools/slidebox/level_file.h"

#include <string>
#include <vector>

namespace slidebox_tools {

// How many objects of each kind the game's scene pools hold.
struct PoolSizes {
    int cells = 64;
    int squares = 12;
    int dirChangers = 12;
    int stars = 12;
    int teleports = 6;
    int colorChangers = 6;
};

enum class Fixture { None, DirectionChanger, ColorChanger, Star, Teleport };

struct FixtureOnCell {
    Fixture kind = Fixture::None;
    int color = -1;        // palette index (changer's new colour, star's colour)
    Direction direction = Direction::Right;  // direction changers
    int partner = -1;      // teleports: the cell of the other teleport of its colour
};

// One square; its index in BoardState::squares is its place in the game's
// square pool (row-major order of the level), which decides group order.
struct Square {
    int cell = 0;   // row * columns + column
    int color = 0;  // palette index
    Direction direction = Direction::Right;
    bool operator==(const Square&) const = default;
};

struct BoardState {
    std::vector<Square> squares;
    bool operator==(const BoardState&) const = default;
    // A compact text naming the state, for visited sets.
    std::string key() const;
};

class Board {
public:
    // Throws LevelFormatError for a level the rules cannot play: a teleport
    // whose colour is not shared by exactly one other teleport, or more objects
    // than the pools hold.
    explicit Board(const LevelFile& level, const PoolSizes& pools = PoolSizes{});

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int row(int cell) const { return cell / columns_; }
    int column(int cell) const { return cell % columns_; }
    bool blocked(int cell) const { return blocked_[cell]; }
    // The grid cell next to `cell` in `direction`, or -1 past the edge.
    int neighbour(int cell, Direction direction) const;
    // The cell a square moves to: the neighbour, or -1 past the edge or when
    // the neighbour is blocked.
    int nextCell(int cell, Direction direction) const;
    const FixtureOnCell& fixture(int cell) const { return fixtures_[cell]; }

    // Colours of squares, stars and colour changers, by red, green and blue.
    const std::vector<Rgba>& palette() const { return palette_; }
    const BoardState& start() const { return start_; }
    int starCount() const { return starCount_; }
    // Every star has a square of its colour on it (and there is a star).
    bool solved(const BoardState& state) const;
    // The square standing on `cell`, or -1.
    static int squareOn(const BoardState& state, int cell);

private:
    int paletteIndex(const Rgba& color);

    int rows_ = 0, columns_ = 0;
    std::vector<bool> blocked_;
    std::vector<FixtureOnCell> fixtures_;
    std::vector<Rgba> palette_;
    BoardState start_;
    int starCount_ = 0;
};

const char* DirectionName(Direction direction);

}  // namespace slidebox_tools
