#pragma once
// 2D colliders: a box or a circle on its object, in the object's local units
// (the object's position, z rotation and scale, and those of its parents,
// apply). A collider takes part in point queries and overlap reports while it
// is enabled on an active object; it is on its object's layer.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/shape2d.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Physics2D;

class Collider2D : public Component {
public:
    Collider2D();

    Vec2 offset;            // centre, in the object's local units
    bool isTrigger = true;  // overlaps are reported either way; kept for the games that read it

    // The collider as it lies in the world now.
    virtual Shape2D worldShape() const = 0;
    // Whether a world point lies inside (the boundary counts).
    bool overlapsPoint(Vec2 world) const { return worldShape().contains(world); }
    Rect worldBounds() const { return worldShape().bounds; }
    // Whether the two colliders overlap (more than touch).
    bool overlaps(const Collider2D& other) const { return engine::overlaps(worldShape(), other.worldShape()); }

    // Creation order: a later collider lies on top of an earlier one.
    std::uint64_t serial() const { return serial_; }

protected:
    // Enrol with / withdraw from the world's Physics2D. Final, so the
    // physics system's list of live colliders can never go stale.
    void onEnable() final;
    void onDisable() final;

private:
    friend class Physics2D;
    std::uint64_t serial_;
    std::size_t slot_ = kNoSlot;  // index in Physics2D's list while enrolled
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
};

class BoxCollider2D : public Collider2D {
public:
    std::string typeName() const override { return "BoxCollider2D"; }
    Vec2 size{1, 1};
    Shape2D worldShape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    std::string typeName() const override { return "CircleCollider2D"; }
    float radius = 0.5f;  // scaled by the larger of the object's x and y scale
    Shape2D worldShape() const override;
};

}  // namespace engine
