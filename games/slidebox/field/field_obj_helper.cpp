/*
 * Converts between directions and arrow angles by two matching tables, so the four named
 * directions survive a round trip: Right gives 270 and 270 gives Right.
 */
#include "games/slidebox/field/field_obj_helper.h"

#include "games/slidebox/field/extension_methods.h"

namespace slidebox {

float FieldObjHelper::GetAngle(Direction direction) {
    switch (direction) {
        case Direction::Right: return 270;
        case Direction::Left: return 90;
        case Direction::Up: return 0;
        case Direction::Down: return 180;
    }
    return 0;
}

// Angles are not wrapped into 0 to 360 first, so 450 falls through to Right and does not give
// Left.
Direction FieldObjHelper::GetDirection(float angle) {
    if (Approximately(angle, 0)) return Direction::Up;
    if (Approximately(angle, 180)) return Direction::Down;
    if (Approximately(angle, 270)) return Direction::Right;
    if (Approximately(angle, 90)) return Direction::Left;
    return Direction::Right;
}

}  // namespace slidebox
