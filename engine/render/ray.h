#pragma once
// A half-line in world space, for picking (screen-point rays, 3D ray queries).
#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    constexpr Vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
