/*
 * Turns an object from a start rotation, captured in begin() or given through setFrom(), by an
 * eased share of the requested degrees.
 */
#include "engine/core/game_object.h"
#include "engine/tween/value_tween.h"

namespace engine::detail {

SpinTween::SpinTween(GameObject& object, Vec3 degrees, float seconds)
    : object_(&object), degrees_(degrees), duration_(seconds) {}

bool SpinTween::setFrom(Vec3 eulerDegrees) {
    from_ = Quat::fromEuler(eulerDegrees);
    if (!begun() && owner.alive()) object_->setLocalRotation(*from_);
    return true;
}

void SpinTween::begin() { start_ = from_ ? *from_ : object_->localRotation(); }

void SpinTween::render(double position, bool) {
    float t = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
    float e = evaluateEase(ease, t);
    // Scaling the degrees rather than blending towards an end rotation keeps full turns: 360 at e
    // = 0.5 is 180.
    object_->setLocalRotation(e == 0 ? start_ : start_ * Quat::fromEuler(degrees_ * e));
}

}  // namespace engine::detail
