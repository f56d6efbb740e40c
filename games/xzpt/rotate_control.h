#pragma once
// RotateControl: the turn animation. Rotate turns its object about one local
// axis by an angle over a time, from the rotation the object had when the
// component came up, then hides the object.
#include "engine/core/component.h"

#include <string>

namespace XZPT {

enum class RotateType { N = 0, X = 1, Y = 2, Z = 3 };

class RotateControl : public engine::Component {
public:
    std::string typeName() const override { return "RotateControl"; }

    float spend_time = 0;
    float rotate_time = 0;
    float rotate_angle = 0;
    float rotate_init_x = 0, rotate_init_y = 0, rotate_init_z = 0;  // degrees
    RotateType rotate_type = RotateType::N;

    void RotateX(float angle, float time) { Rotate(angle, time, RotateType::X); }
    void RotateY(float angle, float time) { Rotate(angle, time, RotateType::Y); }
    void RotateZ(float angle, float time) { Rotate(angle, time, RotateType::Z); }
    // Starts a turn from the initial rotation and shows the object.
    void Rotate(float angle, float time, RotateType type);

protected:
    void awake() override;
    void update() override;

private:
    void captureInitial();
    void turnTo(float angle);
    bool captured_ = false;
};

}  // namespace XZPT
