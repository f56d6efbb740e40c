#pragma once
// Direction <-> arrow angle (degrees about the viewing axis, counter-clockwise;
// an arrow at 0 points up).
#include "games/slidebox/field/enumerations.h"

namespace slidebox {

struct FieldObjHelper {
    // Right 270, Left 90, Up 0, Down 180; 0 for a value outside the enumeration.
    static float GetAngle(Direction direction);
    // Only angles approximately equal to 0, 180, 270 or 90 map to Up, Down,
    // Right, Left; every other angle (359.9999 included) gives Right.
    static Direction GetDirection(float localEulerZAngle);
};

}  // namespace slidebox
