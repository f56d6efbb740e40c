/*
 * Turns enumeration values into text, with one overload per enumeration and a fallback for numbers
 * that no member has.
 */
#include "games/slidebox/field/enumerations.h"

namespace slidebox {

std::string EnumName(FieldObjectTypes type) {
    switch (type) {
        case FieldObjectTypes::DirectionChanger: return "DirectionChanger";
        case FieldObjectTypes::Star: return "Star";
        case FieldObjectTypes::Teleport: return "Teleport";
        case FieldObjectTypes::ColorChanger: return "ColorChanger";
        case FieldObjectTypes::Cell: return "Cell";
        case FieldObjectTypes::PushedSquare: return "PushedSquare";
    }
    // Reached only by a value cast from such a number: 7 gives "7". The switch has no default
    // case, which lets a compiler warn when a new member is not handled.
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string EnumName(Direction direction) {
    switch (direction) {
        case Direction::Right: return "Right";
        case Direction::Left: return "Left";
        case Direction::Up: return "Up";
        case Direction::Down: return "Down";
    }
    return std::to_string(static_cast<std::int32_t>(direction));
}

}  // namespace slidebox
