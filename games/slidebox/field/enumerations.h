#pragma once
// The board's enumerations, stored as their integer values in level files
// and step snapshots.
#include <cstdint>
#include <string>

namespace slidebox {

enum class Direction : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

enum class CellType : std::int32_t { Empty = 0, Blocked = 1 };

enum class FieldObjectTypes : std::int32_t {
    DirectionChanger = 0,
    Star = 1,
    Teleport = 2,
    ColorChanger = 3,
    Cell = 4,
    PushedSquare = 5,
};

// The member name ("Star"), or the number for a value outside the enumeration.
std::string EnumName(FieldObjectTypes type);
std::string EnumName(Direction direction);

}  // namespace slidebox
