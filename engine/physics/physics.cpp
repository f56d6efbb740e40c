#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

std::vector<RaycastHit> Physics::raycastAll(World& world, const Ray& ray, unsigned mask, float maxDistance) {
    std::vector<RaycastHit> hits;
    if (ray.direction.length() < 1e-6f) return hits;
    Ray unitRay{ray.origin, ray.direction.normalized()};
    // Ray queries come from taps, a few a second: a scan of the components is
    // enough. Newest first, so the stable sort below puts later colliders
    // first among equal distances.
    const std::vector<Component*>& all = world.allComponents();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        auto* box = dynamic_cast<BoxCollider*>(*it);
        if (!box || !box->isActiveAndEnabled() || !inLayerMask(box->gameObject().layer(), mask)) continue;
        if (auto hit = box->intersect(unitRay); hit && hit->distance <= maxDistance)
            hits.push_back({box, hit->distance, hit->point, hit->normal});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::raycast(World& world, const Ray& ray, unsigned mask, float maxDistance) {
    std::vector<RaycastHit> hits = raycastAll(world, ray, mask, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
