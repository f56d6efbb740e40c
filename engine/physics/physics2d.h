#pragma once
// 2D physics for picking and overlap reports: box and circle colliders on
// the object's layer, point queries with a layer mask, and trigger begin/end
// reports between colliders. Overlaps are computed after each frame's
// movement (after updates, routines and tweens), so objects moved by tweens
// report too. Nothing is simulated: there are no forces or collisions.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

class Collider2D : public Component {
public:
    Vec2 offset;            // centre, in the object's local units
    bool isTrigger = true;  // overlaps are reported either way; kept for the games that read it

    // Whether a world point lies inside the collider (object scale and z rotation applied).
    virtual bool overlapsPoint(Vec2 world) const = 0;
    // The world-space bounding box.
    virtual Rect worldBounds() const = 0;
    // Whether two colliders overlap.
    bool overlaps(const Collider2D& other) const;
};

class BoxCollider2D : public Collider2D {
public:
    std::string typeName() const override { return "BoxCollider2D"; }
    Vec2 size{1, 1};
    bool overlapsPoint(Vec2 world) const override;
    Rect worldBounds() const override;
};

class CircleCollider2D : public Collider2D {
public:
    std::string typeName() const override { return "CircleCollider2D"; }
    float radius = 0.5f;
    bool overlapsPoint(Vec2 world) const override;
    Rect worldBounds() const override;
};

// A mask of layers by name; unknown names are ignored (logged).
unsigned layerMask(const World& world, std::initializer_list<std::string_view> names);
constexpr unsigned kAllLayers = ~0u;

class Physics2D : public System {
public:
    // The topmost (last created) active collider at a world point, or nullptr.
    Collider2D* overlapPoint(World& world, Vec2 point, unsigned mask = kAllLayers) const;
    std::vector<Collider2D*> overlapPointAll(World& world, Vec2 point, unsigned mask = kAllLayers) const;

    // Reports trigger begin / end to every component of both objects
    // (Component::onTriggerEnter / onTriggerExit with the other collider).
    void afterUpdate(World& world) override;

private:
    struct Pair {
        Ref<Collider2D> a, b;
        const Collider2D* ka;
        const Collider2D* kb;
    };
    std::vector<Pair> touching_;
};

}  // namespace engine
