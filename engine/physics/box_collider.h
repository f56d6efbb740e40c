#pragma once
// A 3D box collider for ray queries (Physics::raycast): a box of `size`
// around `center`, both in the object's local units, so the object's
// position, rotation and scale (and its parents') apply.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/ray.h"

#include <optional>
#include <string>

namespace engine {

class BoxCollider : public Component {
public:
    std::string typeName() const override { return "BoxCollider"; }
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool isTrigger = false;  // kept for the games that read it; rays hit triggers too

    struct Hit {
        float distance;  // along the ray, world units
        Vec3 point;      // world
        Vec3 normal;     // world, unit length, facing the ray's origin
    };
    // Where a world ray enters the box; nullopt when it misses, when the box
    // lies behind the origin, or when the origin is inside the box.
    std::optional<Hit> intersect(const Ray& ray) const;
};

}  // namespace engine
