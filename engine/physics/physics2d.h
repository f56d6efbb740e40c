#pragma once
// 2D physics for picking and overlap reports: box and circle colliders on
// the object's layer, point queries with a layer mask, and trigger begin/end
// reports between colliders. Overlaps are computed after each frame's
// movement (after updates, routines and tweens), so objects moved by tweens
// report too. Nothing is simulated: there are no forces or collisions.
//
// Reports: when two enabled colliders on active, different objects begin to
// overlap, every component of each object hears onTriggerEnter(the other
// collider); when they stop, or one is disabled, deactivated or destroyed,
// onTriggerExit. A collider that goes away reports its exits at once, while
// it still exists; its own object hears them too unless it is being destroyed.
// Disabled components hear reports as well (a handler may enable itself);
// components being destroyed do not.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Camera;

class Physics2D : public System {
public:
    // The topmost (last created) enabled collider on an active object at a
    // world point whose layer is in `mask`, or nullptr.
    Collider2D* overlapPoint(World& world, Vec2 point, unsigned mask = kAllLayers);
    // All of them, topmost first.
    std::vector<Collider2D*> overlapPointAll(World& world, Vec2 point, unsigned mask = kAllLayers);

    // The point of the z = 0 plane (where 2D objects lie) under a window
    // pixel, seen through `camera`; nullopt when the camera looks along the plane.
    static std::optional<Vec2> planePointUnder(const Camera& camera, Vec2 screen);

    // Colliders taking part now (enabled, on active objects).
    std::size_t colliderCount() const { return colliders_.size(); }
    // Pairs overlapping as of the last report.
    std::size_t contactCount() const { return contacts_.size(); }

    void afterUpdate(World& world) override;

private:
    friend class Collider2D;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // collider serials, lower first

    struct Contact {
        PairKey key;
        Ref<Collider2D> first, second;  // in key order
        bool firstHeard = false, secondHeard = false;  // whether each side has heard the enter
    };
    struct Proxy {
        Collider2D* collider;
        const GameObject* object;
        Shape2D shape;
    };

    void enrol(Collider2D& collider);
    void withdraw(Collider2D& collider);
    // Colliders enabled before this system was added enrol on first use.
    void adopt(World& world);
    std::vector<std::pair<Collider2D*, Collider2D*>> findOverlaps();
    Contact* findContact(const PairKey& key);
    void deliverEnter(const PairKey& key);
    void deliverExit(const Contact& contact);

    std::vector<Ref<Collider2D>> colliders_;  // enrolled: enabled on active objects
    std::vector<Contact> contacts_;       // sorted by key
    std::vector<Proxy> proxies_;          // scratch, kept to spare allocations
    bool adopted_ = false;
};

}  // namespace engine
