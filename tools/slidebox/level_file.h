#pragma once
// A level file of the square-pushing game as stored in resources/Levels:
// one JSON object with the grid size and one entry per cell, row by row from
// the top. Enumerations are stored as their integer values.
#include <stdexcept>
#include <string>
#include <vector>

#include "games/slidebox/field/enumerations.h"

namespace slidebox_tools {

// The enumerations are the game's own: their integer values are the file format.
using Direction = slidebox::Direction;
using CellType = slidebox::CellType;
// What stands on a cell (`Cell` for a bare cell).
using Block = slidebox::FieldObjectTypes;

// Colours are kept as the single-precision values the game reads, so two
// colours written with the same text compare equal exactly.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    bool sameRgb(const Rgba& other) const { return r == other.r && g == other.g && b == other.b; }
};

struct LevelEntry {
    Block block = Block::Cell;
    Rgba color;
    Direction direction = Direction::Right;
    CellType cellType = CellType::Empty;
};

struct LevelFile {
    int levelNumber = 0;
    int rows = 0;     // cellsSize.x
    int columns = 0;  // cellsSize.y
    double scaleCoeff = 1;
    std::vector<LevelEntry> levelSqs;  // rows * columns entries, row-major from the top

    const LevelEntry& at(int row, int column) const { return levelSqs.at(row * columns + column); }
};

// A level text that is not a level: names what is wrong.
struct LevelFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a level text; missing numbers read as 0 as in the game. Throws
// LevelFormatError for text that is not JSON, a wrong member type, a grid
// outside 1..64 cells a side, or a cell list whose length is not rows * columns.
LevelFile ParseLevel(const std::string& text);
// Reads a level file from disk (LevelFormatError also for an unreadable file).
LevelFile LoadLevelFile(const std::string& path);
// The level as pretty-printed JSON in the game's member names.
std::string WriteLevel(const LevelFile& level);

}  // namespace slidebox_tools
