#pragma once
// The coloured field objects that stand still: direction changers (an arrow
// that turns a square), colour changers and stars (the targets).
#include "games/slidebox/field/field_object.h"

namespace slidebox {

class DirectionChanger : public ColoredObject {
public:
    using ColoredObject::ColoredObject;
    FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::DirectionChanger; }
    // Stores the direction and turns the object's z angle to match (x and y angles stay).
    void SetDirection(Direction direction);
    Direction GetDirection() const { return currDirection; }

private:
    Direction currDirection = Direction::Right;
};

class ColorChanger : public ColoredObject {
public:
    using ColoredObject::ColoredObject;
    FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::ColorChanger; }
};

class Star : public ColoredObject {
public:
    using ColoredObject::ColoredObject;
    FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::Star; }
};

}  // namespace slidebox
