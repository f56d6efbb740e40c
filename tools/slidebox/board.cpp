/*
 * Turns a parsed level into the grid the movement code asks about, and judges when a position is
 * won. The constructor walks the cells once, sorting entries into blocked flags, fixtures and
 * starting squares, and refuses levels that overrun the pools or leave a teleport unpaired. After
 * that the board stays fixed: a position lives in a BoardState the caller passes in, so one Board
 * can serve a whole search. Colours are compared as palette indices handed out during
 * construction, so indices from two boards must not be mixed.
 */
#include "tools/slidebox/board.h"

#include <algorithm>

namespace slidebox_tools {

// Three bytes a square, in pool order, so two squares that trade places give a different key. One
// byte is enough for a cell with the default pool of 64; beyond 256 cells, different positions
// would share a key.
std::string BoardState::key() const {
    std::string out;
    out.reserve(squares.size() * 3);
    for (const Square& s : squares) {
        out.push_back(static_cast<char>(s.cell));
        out.push_back(static_cast<char>(s.color));
        out.push_back(static_cast<char>(s.direction));
    }
    return out;
}

const char* DirectionName(Direction direction) {
    switch (direction) {
        case Direction::Right: return "Right";
        case Direction::Left: return "Left";
        case Direction::Up: return "Up";
        case Direction::Down: return "Down";
    }
    return "?";
}

// Indices follow first appearance and entries are only appended, so an index stored earlier stays
// valid as the palette grows.
int Board::paletteIndex(const Rgba& color) {
    for (std::size_t i = 0; i < palette_.size(); ++i)
        if (palette_[i].sameRgb(color)) return static_cast<int>(i);
    palette_.push_back(color);
    return static_cast<int>(palette_.size()) - 1;
}

Board::Board(const LevelFile& level, const PoolSizes& pools) : rows_(level.rows), columns_(level.columns) {
    const int cells = rows_ * columns_;
    // Must come before the loop below, which reads levelSqs at each index up to this count.
    if (cells > pools.cells || static_cast<int>(level.levelSqs.size()) != cells)
        throw LevelFormatError("a grid of " + std::to_string(rows_) + " x " + std::to_string(columns_) +
                               " does not fit the pool of " + std::to_string(pools.cells) + " cells");
    blocked_.assign(cells, false);
    fixtures_.assign(cells, FixtureOnCell{});
    int dirChangers = 0, colorChangers = 0, teleports = 0;
    // Teleport colours by red, green and blue, with their cells.
    std::vector<std::pair<Rgba, std::vector<int>>> teleportColors;
    for (int cell = 0; cell < cells; ++cell) {
        const LevelEntry& entry = level.levelSqs[cell];
        FixtureOnCell& fixture = fixtures_[cell];
        switch (entry.block) {
            case Block::Cell: blocked_[cell] = entry.cellType == CellType::Blocked; break;
            case Block::PushedSquare:
                // The cell's fixture stays None, because a square can leave it.
                start_.squares.push_back(Square{cell, paletteIndex(entry.color), entry.direction});
                break;
            case Block::Star:
                fixture = {Fixture::Star, paletteIndex(entry.color), Direction::Right, -1};
                ++starCount_;
                break;
            case Block::DirectionChanger:
                fixture = {Fixture::DirectionChanger, -1, entry.direction, -1};
                ++dirChangers;
                break;
            case Block::ColorChanger:
                fixture = {Fixture::ColorChanger, paletteIndex(entry.color), Direction::Right, -1};
                ++colorChangers;
                break;
            case Block::Teleport: {
                fixture.kind = Fixture::Teleport;
                ++teleports;
                auto same = std::find_if(teleportColors.begin(), teleportColors.end(),
                                         [&](const auto& known) { return known.first.sameRgb(entry.color); });
                if (same == teleportColors.end())
                    teleportColors.push_back({entry.color, {cell}});
                else
                    same->second.push_back(cell);
                break;
            }
        }
    }
    auto tooMany = [](const char* what, int count, int pool) {
        if (count > pool)
            throw LevelFormatError(std::string("the level has ").append(std::to_string(count)).append(" ").append(what)
                                       .append(", the pool holds ").append(std::to_string(pool)));
    };
    tooMany("squares", static_cast<int>(start_.squares.size()), pools.squares);
    tooMany("stars", starCount_, pools.stars);
    tooMany("direction changers", dirChangers, pools.dirChangers);
    tooMany("colour changers", colorChangers, pools.colorChangers);
    tooMany("teleports", teleports, pools.teleports);
    // Pairing waits until the whole grid has been read. Two teleports of one colour at cells 3 and
    // 10 get partners 10 and 3; one alone, or three together, throw.
    for (const auto& [color, where] : teleportColors) {
        if (where.size() != 2)
            throw LevelFormatError("a teleport colour is shared by " + std::to_string(where.size()) +
                                   " teleports; teleports come in pairs");
        fixtures_[where[0]].partner = where[1];
        fixtures_[where[1]].partner = where[0];
    }
}

int Board::neighbour(int cell, Direction direction) const {
    int r = row(cell), c = column(cell);
    switch (direction) {
        case Direction::Right: ++c; break;
        case Direction::Left: --c; break;
        case Direction::Up: --r; break;  // row 0 is the top row
        case Direction::Down: ++r; break;
    }
    // Row and column are tested separately because the flat index would wrap: on a board of 3 rows
    // and 4 columns, Right from cell 3 gives column 4, which would otherwise turn into cell 4, the
    // start of the next row.
    if (r < 0 || r >= rows_ || c < 0 || c >= columns_) return -1;
    return r * columns_ + c;
}

int Board::nextCell(int cell, Direction direction) const {
    int next = neighbour(cell, direction);
    // The sign is tested first, so the -1 of an edge never indexes blocked_.
    return next >= 0 && !blocked_[next] ? next : -1;
}

int Board::squareOn(const BoardState& state, int cell) {
    for (std::size_t i = 0; i < state.squares.size(); ++i)
        if (state.squares[i].cell == cell) return static_cast<int>(i);
    return -1;
}

bool Board::solved(const BoardState& state) const {
    // The game's rule: every star covered by a square of its colour, and a
    // level without stars is never solved.
    int covered = 0;
    for (int cell = 0; cell < rows_ * columns_; ++cell) {
        const FixtureOnCell& fixture = fixtures_[cell];
        if (fixture.kind != Fixture::Star) continue;
        int square = squareOn(state, cell);
        if (square < 0 || state.squares[square].color != fixture.color) return false;  // one uncovered star settles it
        ++covered;
    }
    // Here covered equals starCount_, so the case still open is the level without stars.
    return slidebox::AllStarsCovered(covered, starCount_);
}

}  // namespace slidebox_tools
