#pragma once
// A level file: one JSON object with the grid size, a scale and one entry
// per cell, row by row from the top. Enumerations are stored as integers; a
// missing (or non-numeric) number reads as 0.
#include "engine/core/math.h"
#include "games/slidebox/field/enumerations.h"

#include <optional>
#include <string>
#include <vector>

namespace slidebox {

struct SquareBlocks {
    FieldObjectTypes block = FieldObjectTypes::DirectionChanger;
    engine::Color color{0, 0, 0, 0};
    Direction direction = Direction::Right;
    CellType cellType = CellType::Empty;
};

struct LevelData {
    int levelNumber = 0;      // sort key only
    engine::Vec2 cellsSize;   // x = rows, y = columns
    float scaleCoeff = 0;
    std::vector<SquareBlocks> levelSqs;
};

// Parses one level file; nullopt (and a log line naming `source`) when the
// text is not a JSON object.
std::optional<LevelData> ParseLevelData(const std::string& text, const std::string& source);

}  // namespace slidebox
