#pragma once
// World-space 2D shapes of colliders and the tests between them. A box is a
// parallelogram (a rectangle under rotation, scale and a parent's shear): a
// centre and two half-extent vectors. Overlaps must go deeper than a small
// contact slop, so shapes that merely touch (squares on neighbouring cells)
// do not overlap; point tests include the boundary.
#include "engine/core/math.h"

namespace engine {

struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfU, halfV;  // box: centre ± halfU ± halfV are its corners
    float radius = 0;   // circle
    Rect bounds;        // axis-aligned bounding box

    static Shape2D box(Vec2 center, Vec2 halfU, Vec2 halfV);
    static Shape2D circle(Vec2 center, float radius);

    // False for a box of no area (a zero size or scale): it contains and overlaps nothing.
    bool empty() const;
    bool contains(Vec2 point) const;
};

// How deep (world units) two shapes must overlap to count.
constexpr float kContactSlop = 1e-4f;

bool overlaps(const Shape2D& a, const Shape2D& b);

}  // namespace engine
