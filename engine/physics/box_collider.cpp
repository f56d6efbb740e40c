#include "engine/physics/box_collider.h"

#include "engine/core/game_object.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
float component(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
Vec3 unit(int axis, float sign) {
    return {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
}
}  // namespace

std::optional<BoxCollider::Hit> BoxCollider::intersect(const Ray& ray) const {
    const GameObject& o = gameObject();
    Vec3 s = o.lossyScale();
    if (s.x == 0 || s.y == 0 || s.z == 0) return std::nullopt;  // a flattened box has no inside

    // The object's transform is affine, so a world ray maps to a local line
    // with the same parameter: local distance t is world distance t.
    Vec3 origin = o.inverseTransformPoint(ray.origin);
    Vec3 dir = o.inverseTransformPoint(ray.origin + ray.direction) - origin;
    Vec3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2};

    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        float o0 = component(origin, axis) - component(center, axis);
        float d = component(dir, axis);
        float h = component(half, axis);
        if (std::abs(d) < 1e-12f) {
            if (o0 < -h || o0 > h) return std::nullopt;  // parallel to the slab and outside it
            continue;
        }
        float t1 = (-h - o0) / d, t2 = (h - o0) / d;
        float sign = -1;  // entering through the minimum face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    if (nearAxis < 0 || tNear < 0 || !std::isfinite(tNear)) return std::nullopt;  // behind, or the origin is inside

    Hit hit;
    hit.distance = tNear;
    hit.point = ray.point(tNear);
    // The face's normal in the world: the cross product of two of its edges
    // mapped through the transform (right under non-uniform scale too).
    Vec3 n = unit(nearAxis, nearSign);
    Vec3 e1 = unit((nearAxis + 1) % 3, 1), e2 = unit((nearAxis + 2) % 3, 1);
    Vec3 p = center + scale(n, half);
    Vec3 w = cross(o.transformPoint(p + e1) - o.transformPoint(p), o.transformPoint(p + e2) - o.transformPoint(p));
    Vec3 outward = o.transformPoint(p + n) - o.transformPoint(p);
    if (dot(w, outward) < 0) w = -w;
    hit.normal = w.normalized();
    return hit;
}

}  // namespace engine
