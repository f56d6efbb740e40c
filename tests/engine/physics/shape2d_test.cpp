// The geometry under every query: boxes under rotation and scale, circles,
// and the rule that shapes which only touch do not overlap.
#include "engine/physics/shape2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Shape2D;
using engine::Vec2;

// Builds a square around c, turned by the given degrees. The box takes a centre and two half axes,
// so each unit axis is scaled by half the side: side 2 gives axes of length 1.
Shape2D square(Vec2 c, float side, float degrees = 0) {
    float r = degrees * engine::kDegToRad, h = side / 2;
    return Shape2D::box(c, Vec2{std::cos(r), std::sin(r)} * h, Vec2{-std::sin(r), std::cos(r)} * h);
}

TEST(Shape2DTest, OverlapTable) {
    struct Case {
        std::string what;
        Shape2D a, b;
        bool overlap;
    };
    // A diamond of side 1 reaches 0.707 from its centre. At (1.15, 0.6) the square's corner (0.5,
    // 0.5) is 0.65 + 0.1 = 0.75 away, summed over both axes, so a gap remains. The circle at (1.6,
    // 1.6) is 0.849 from the box's corner (1, 1), more than its radius of 0.8. The shapes without
    // area lie inside the square and still must not count as overlapping.
    const Case cases[] = {
        {"boxes sharing an edge only touch", square({0, 0}, 1), square({1, 0}, 1), false},
        {"boxes sharing a corner only touch", square({0, 0}, 1), square({1, 1}, 1), false},
        {"boxes a hair into each other", square({0, 0}, 1), square({0.99f, 0}, 1), true},
        {"a box inside a larger one", square({0, 0}, 4), square({0.5f, 0.5f}, 1), true},
        // Their bounding boxes meet, but a 45° diamond's corner stops short of the square.
        {"diamond beside a square, corner gap", square({0, 0}, 1), square({1.15f, 0.6f}, 1, 45), false},
        {"diamond corner into a square's side", square({0, 0}, 1), square({1.15f, 0}, 1, 45), true},
        {"circles touching", Shape2D::circle({0, 0}, 1), Shape2D::circle({2, 0}, 1), false},
        {"circles overlapping", Shape2D::circle({0, 0}, 1), Shape2D::circle({1.9f, 0}, 1), true},
        {"circle off a box's corner, inside the bounds", square({0, 0}, 2), Shape2D::circle({1.6f, 1.6f}, 0.8f), false},
        {"circle into a box's side", square({0, 0}, 2), Shape2D::circle({1.5f, 0}, 0.6f), true},
        {"circle whose centre is inside a box", square({0, 0}, 2), Shape2D::circle({0.2f, 0}, 0.05f), true},
        {"a box of no area overlaps nothing", Shape2D::box({0, 0}, {0, 0}, {0, 1}), square({0, 0}, 2), false},
        {"a circle of no radius overlaps nothing", Shape2D::circle({0, 0}, 0), square({0, 0}, 2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::overlaps(c.a, c.b), c.overlap) << c.what;
        // The answer must not depend on argument order, which matters most for pairs of different
        // shapes.
        EXPECT_EQ(engine::overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(Shape2DTest, PointsOnTheBoundaryAreInside) {
    Shape2D box = square({0, 0}, 2, 30);
    float r = 30 * engine::kDegToRad;
    // With side 2 both half axes have length 1, so their sum is the corner itself. It counts as
    // inside, although shapes that merely touch do not overlap.
    Vec2 corner = Vec2{std::cos(r), std::sin(r)} + Vec2{-std::sin(r), std::cos(r)};
    EXPECT_TRUE(box.contains(corner));
    EXPECT_FALSE(box.contains(corner * 1.01f));
    EXPECT_TRUE(Shape2D::circle({1, 1}, 1).contains({2, 1}));
    EXPECT_FALSE(Shape2D::circle({1, 1}, 1).contains({2.01f, 1}));
}

}  // namespace
