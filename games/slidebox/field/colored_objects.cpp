/*
 * Turns an arrow to its direction through FieldObjHelper's angles, for example Left to 90 degrees.
 */
#include "games/slidebox/field/colored_objects.h"

#include "games/slidebox/field/field_obj_helper.h"

namespace slidebox {

void DirectionChanger::SetDirection(Direction direction) {
    currDirection = direction;
    engine::GameObject* o = trans.get();
    // The direction is already stored, so GetDirection answers even after the scene object is
    // gone.
    if (!o) return;
    const engine::Vec3 e = o->localEulerAngles();
    o->setLocalEulerAngles({e.x, e.y, FieldObjHelper::GetAngle(direction)});
}

}  // namespace slidebox
