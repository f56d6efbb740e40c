/*
 * Plays one turn at a time: Rotate sets the target and shows the object, update advances the angle
 * each frame, and the object is hidden when the turn ends. RotateType::N marks the idle state.
 */
#include "games/xzpt/rotate_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <cmath>

namespace XZPT {

void RotateControl::awake() { captureInitial(); }

// The object may be hidden until its first turn; the rotation it was built
// with is the one every turn starts from.
void RotateControl::captureInitial() {
    // A second capture could read a half-turned object and make later turns start from there.
    if (captured_) return;
    captured_ = true;
    const engine::Vec3 e = gameObject().localEulerAngles();
    rotate_init_x = e.x;
    rotate_init_y = e.y;
    rotate_init_z = e.z;
}

void RotateControl::Rotate(float angle, float time, RotateType type) {
    captureInitial();
    rotate_type = type;
    spend_time = 0;
    rotate_time = time;
    rotate_angle = angle;
    // Back to the start before showing, so the end angle of the last turn is not seen.
    turnTo(0);
    gameObject().setActive(true);
}

void RotateControl::turnTo(float angle) {
    engine::Vec3 e{rotate_init_x, rotate_init_y, rotate_init_z};
    switch (rotate_type) {
    case RotateType::X: e.x += angle; break;
    case RotateType::Y: e.y += angle; break;
    case RotateType::Z: e.z += angle; break;
    case RotateType::N: break;
    }
    gameObject().setLocalEulerAngles(e);
}

void RotateControl::update() {
    if (rotate_type == RotateType::N) return;
    spend_time += world().time().deltaTime;
    float angle = rotate_angle;
    // A time of 0 ends here on the first update, which also avoids dividing by it. Otherwise -90
    // over 0.3 s stands at -45 after 0.15 s.
    if (spend_time >= rotate_time) spend_time = rotate_time;
    else angle = spend_time / rotate_time * rotate_angle;
    turnTo(angle);
    if (std::fabs(angle) >= std::fabs(rotate_angle)) {
        rotate_type = RotateType::N;
        gameObject().setActive(false);
    }
}

}  // namespace XZPT
