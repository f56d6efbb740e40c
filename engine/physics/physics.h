#pragma once
// 3D ray queries against BoxCollider components: the first hit and all hits
// by distance. Enabled colliders on active objects whose layer is in the
// mask take part. A hit's collider pointer is valid for the current frame.
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/render/ray.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class World;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance, or nullopt. Equal distances: the
    // later created collider wins.
    static std::optional<RaycastHit> raycast(World& world, const Ray& ray, unsigned mask = kAllLayers,
                                             float maxDistance = kInfinity);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> raycastAll(World& world, const Ray& ray, unsigned mask = kAllLayers,
                                              float maxDistance = kInfinity);
};

}  // namespace engine
