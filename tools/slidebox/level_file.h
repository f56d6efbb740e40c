#pragma once
// A level file of the square-pushing game as stored in resources/Levels. The
// format is the game's own (games/slidebox/rules.h); the tools accept only a
// level without deviations from it.
#include "games/slidebox/rules.h"

#include <stdexcept>
#include <string>

namespace slidebox_tools {

// The enumerations are the game's own: their integer values are the file format.
using Direction = slidebox::Direction;
using CellType = slidebox::CellType;
// What stands on a cell (`Cell` for a bare cell).
using Block = slidebox::FieldObjectTypes;
using Rgba = slidebox::Rgba;
using LevelEntry = slidebox::SquareBlocks;
using LevelFile = slidebox::LevelData;
using slidebox::WriteLevel;

// A level text that is not a level: names what is wrong.
struct LevelFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a level text; missing numbers read as 0 as in the game. Throws
// LevelFormatError naming the first deviation: text that is not JSON, a wrong
// member type, a grid outside 1..64 cells a side, a cell list whose length is
// not rows * columns, a value outside its enumeration.
LevelFile ParseLevel(const std::string& text);
// Reads a level file from disk (LevelFormatError also for an unreadable file).
LevelFile LoadLevelFile(const std::string& path);

}  // namespace slidebox_tools
