/*
 * Turns shapes into triangle lists and checks them by geometry: covers asks whether some triangle
 * contains a chosen point, so the tests mostly don't depend on how a shape is cut up. styleOf
 * gives the starting style, which a test adjusts before it passes a rect, a colour and a map to
 * appendShape or appendOutline. Points are given in the space the map leads to, which is the
 * rect's own space where the map is the identity.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// True when p lies inside the triangle (edges included).
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // The cross product's sign tells on which side of the line p-q the point r lies. Mixed signs
    // mean outside; zero counts as neither sign, which lets edges in. Both windings pass, as they
    // must, since a flipped y reverses the winding.
    auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

bool covers(const std::vector<Vertex>& v, Vec2 p) {
    // The bound i + 2 keeps the read inside the list when it is empty or its length is not a
    // multiple of three.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        if (inTriangle(p, v[i].pos, v[i + 1].pos, v[i + 2].pos)) return true;
    return false;
}

ShapeStyle styleOf(Shape shape) {
    ShapeStyle s;
    s.shape = shape;
    s.cornerRadius = 12;
    return s;
}

struct ShapeCase {
    const char* name;
    Shape shape;
    bool coversCentre;
};

// Runs its test once for each ShapeCase in the list below.
class EveryShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(EveryShape, FillsTrianglesInsideItsRectThroughTheMap) {
    const Rect local{-50, -30, 100, 60};
    const Color red{1, 0, 0, 1};
    // Window pixels: scale 2, y flipped, moved to (300, 400).
    const Affine2 toScreen{2, 0, 0, -2, 300, 400};
    // This vertex stands outside the expected rect and must survive at index 0, so the checks on
    // the shape start at index 1.
    std::vector<Vertex> out{{{-1, -1}, red}};  // appends, never replaces
    appendShape(out, styleOf(GetParam().shape), local, red, toScreen);

    // Stops here if nothing was appended, as the loop below would then pass without checking a
    // vertex.
    ASSERT_GT(out.size(), 1u);
    EXPECT_EQ((out.size() - 1) % 3, 0u) << "three vertices a triangle";
    EXPECT_EQ(out[0].pos, (Vec2{-1, -1}));
    // The local rect after the map: x runs from 2 * -50 + 300 = 200 to 400, y from -2 * 30 + 400 =
    // 340 to 460.
    const Rect screen{200, 340, 200, 120};
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_GE(out[i].pos.x, screen.x - 1e-3f) << i;
        EXPECT_LE(out[i].pos.x, screen.x + screen.w + 1e-3f) << i;
        EXPECT_GE(out[i].pos.y, screen.y - 1e-3f) << i;
        EXPECT_LE(out[i].pos.y, screen.y + screen.h + 1e-3f) << i;
        EXPECT_EQ(out[i].color, red);
    }
    std::vector<Vertex> drawn(out.begin() + 1, out.end());
    // The local centre (0, 0) lands on (300, 400).
    EXPECT_EQ(covers(drawn, {300, 400}), GetParam().coversCentre);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape,
                         testing::Values(ShapeCase{"Rect", Shape::Rect, true},
                                         ShapeCase{"RoundedRect", Shape::RoundedRect, true},
                                         ShapeCase{"Circle", Shape::Circle, true},
                                         ShapeCase{"Star", Shape::Star, true},
                                         ShapeCase{"Arrow", Shape::Arrow, true},
                                         ShapeCase{"Ring", Shape::Ring, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Shapes, RoundedRectCoversItsCentreButNotItsCorners) {
    std::vector<Vertex> out;
    const Rect r{0, 0, 100, 60};
    appendShape(out, styleOf(Shape::RoundedRect), r, {}, Affine2{});
    EXPECT_TRUE(covers(out, r.center()));
    EXPECT_TRUE(covers(out, {50, 0.5f}));  // edge midpoints are filled
    // With radius 12, (0.5, 0.5) is 11.5 * 1.414 = 16.3 from the arc's centre (12, 12), so it lies
    // outside the rounding.
    for (Vec2 corner : {Vec2{0.5f, 0.5f}, Vec2{99.5f, 0.5f}, Vec2{99.5f, 59.5f}, Vec2{0.5f, 59.5f}})
        EXPECT_FALSE(covers(out, corner)) << corner.x << "," << corner.y;
}

TEST(Shapes, CornerSegmentsFollowTheOnScreenRadius) {
    ShapeStyle s = styleOf(Shape::RoundedRect);
    s.cornerRadius = 40;
    std::vector<Vertex> small, large;
    // Both calls use the same local radius; on screen it is 40 * 0.1 = 4 px here and 40 * 4 = 160
    // px below.
    appendShape(small, s, {0, 0, 100, 100}, {}, Affine2::scaling({0.1f, 0.1f}));
    appendShape(large, s, {0, 0, 100, 100}, {}, Affine2::scaling({4, 4}));
    EXPECT_LT(small.size(), large.size());
    // Leaves room for 13 triangles a corner, 12 for the arc and one for the side that follows: 156
    // vertices.
    EXPECT_LE(large.size(), 3u * 4 * 13) << "at most 12 segments a corner";
}

TEST(Shapes, RingLeavesItsHoleAndHonoursThickness) {
    ShapeStyle s = styleOf(Shape::Ring);
    s.thickness = 10;
    std::vector<Vertex> out;
    appendShape(out, s, {-50, -50, 100, 100}, {}, Affine2{});
    // The band runs from radius 40 to 50, so 45 is on it while 38 is already in the hole.
    EXPECT_TRUE(covers(out, {45, 0}));
    EXPECT_FALSE(covers(out, {38, 0}));
    EXPECT_FALSE(covers(out, {0, 0}));
}

TEST(Shapes, ArrowPointsAlongPlusX) {
    std::vector<Vertex> out;
    appendShape(out, styleOf(Shape::Arrow), {0, 0, 100, 40}, {}, Affine2{});
    EXPECT_TRUE(covers(out, {99, 20}));   // the tip at +x
    EXPECT_FALSE(covers(out, {99, 2}));   // the head narrows to it
    EXPECT_TRUE(covers(out, {5, 20}));    // the shaft reaches the tail
    EXPECT_FALSE(covers(out, {5, 2}));    // and is thinner than the head
}

// Angles are in degrees and turn counter-clockwise with y up: 90 points to the top edge, -90 to
// the bottom one. The point beside the tip would be covered if the head were drawn wide end first,
// and the third lies beside the shaft near the tail.
TEST(Shapes, AnArrowTurnsToItsAngleAboutTheCentre) {
    struct Case {
        float angle;
        Vec2 tip, besideTip, offTheArrow;
    };
    // The local rect is 100 x 100 with y up; the tip lies on the edge the arrow points to.
    for (Case c : {Case{90, {50, 99}, {2, 99}, {95, 25}}, Case{180, {1, 50}, {1, 98}, {75, 95}},
                   Case{-90, {50, 1}, {98, 1}, {5, 75}}}) {
        ShapeStyle s = styleOf(Shape::Arrow);
        s.angle = c.angle;
        std::vector<Vertex> out;
        appendShape(out, s, {0, 0, 100, 100}, {}, Affine2{});
        EXPECT_TRUE(covers(out, c.tip)) << c.angle;
        EXPECT_FALSE(covers(out, c.besideTip)) << c.angle;
        EXPECT_FALSE(covers(out, c.offTheArrow)) << c.angle;
    }
}

TEST(Shapes, StarHasItsPointsAndNotches) {
    ShapeStyle s = styleOf(Shape::Star);
    s.points = 5;
    s.innerRatio = 0.4f;
    std::vector<Vertex> out;
    appendShape(out, s, {-50, -50, 100, 100}, {}, Affine2{});
    // Five tips and five notches make ten outline points, with one triangle for each.
    EXPECT_EQ(out.size(), 3u * 10);
    EXPECT_TRUE(covers(out, {0, 48}));    // the top tip
    // Notches lie at 0.4 * 50 = 20 from the centre, so 45 down is well past the one there.
    EXPECT_FALSE(covers(out, {0, -45}));  // a notch lies straight below it
}

TEST(Shapes, DegenerateRectsDrawNothing) {
    std::vector<Vertex> out;
    // The list is shared by the whole loop, so a single vertex from any of these shapes, for zero
    // width or negative height, fails the test.
    for (Shape shape : {Shape::Rect, Shape::RoundedRect, Shape::Circle, Shape::Star, Shape::Arrow, Shape::Ring}) {
        appendShape(out, styleOf(shape), {0, 0, 0, 10}, {}, Affine2{});
        appendShape(out, styleOf(shape), {0, 0, 10, -5}, {}, Affine2{});
    }
    EXPECT_TRUE(out.empty());
}

TEST(Shapes, OutlineIsABorderInsideTheRect) {
    for (Shape shape : {Shape::Rect, Shape::RoundedRect}) {
        std::vector<Vertex> out;
        appendOutline(out, styleOf(shape), {0, 0, 100, 60}, 4, {}, Affine2{});
        ASSERT_EQ(out.size() % 3, 0u);
        // With a 4 wide border, 2 from the top and 2 from the right edge are covered, while 6 from
        // the top is inside the opening. These two checks also fail on an empty list, which the
        // size check above would let through.
        EXPECT_TRUE(covers(out, {50, 2}));
        EXPECT_TRUE(covers(out, {98, 30}));
        EXPECT_FALSE(covers(out, {50, 30}));
        EXPECT_FALSE(covers(out, {50, 6}));
        for (const Vertex& v : out) EXPECT_TRUE((Rect{0, 0, 100, 60}).contains(v.pos));
    }
}

}  // namespace
}  // namespace engine
