/*
 * Registers colliders with the world's Physics2D as they are enabled and disabled, and builds
 * their world shapes afresh from the object's current transform on each call.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// Serials start at 1 and keep rising, even when colliders are created on several threads.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Vec2 toWorld(const GameObject& object, Vec2 local) { return object.transformPoint(Vec3(local)).xy(); }
}  // namespace

Collider2D::Collider2D() : serial_(nextSerial()) {}

void Collider2D::onEnable() {
    if (auto* physics = world().system<Physics2D>()) physics->enrol(*this);
}

void Collider2D::onDisable() {
    if (auto* physics = world().system<Physics2D>()) physics->withdraw(*this);
}

Shape2D BoxCollider2D::worldShape() const {
    const GameObject& o = gameObject();
    Vec2 center = toWorld(o, offset);
    Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    // The box is passed as a centre and two half-axis vectors, so rotation and scale carry
    // through: size (2, 4) under scale 3 gives lengths 3 and 6.
    return Shape2D::box(center, toWorld(o, offset + Vec2{half.x, 0}) - center,
                        toWorld(o, offset + Vec2{0, half.y}) - center);
}

Shape2D CircleCollider2D::worldShape() const {
    const GameObject& o = gameObject();
    Vec2 center = toWorld(o, offset);
    // Transformed unit offsets measure each axis's scale.
    float sx = (toWorld(o, offset + Vec2{1, 0}) - center).length();
    float sy = (toWorld(o, offset + Vec2{0, 1}) - center).length();
    return Shape2D::circle(center, radius * std::max(sx, sy));
}

}  // namespace engine
