// The puzzle's cube beside the board: painted with the faces' own patterns,
// laid out as face_relat says, turned by dragging, and a click on it passed
// once to what lies behind it.
#include "engine/physics/box_collider.h"
#include "games/nwbt/cube_controy.h"
#include "tests/games/nwbt/support/nwbt_stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nwbt_cube_view_test {

using engine::Vec3;
using nwbt_test::NwbtStage;

engine::GameObject& Form() { return *NWBT::CubeControy::nInstace->CubeForm; }
engine::GameObject& Face(int f) { return Form().child(static_cast<std::size_t>(f - 1)); }

bool Near(Vec3 a, Vec3 b) { return (a - b).length() < 1e-3f; }

// A face's outward direction, top and right edge directions in world space.
struct Frame {
    Vec3 out, up, right;
};
Frame FrameOf(int f) {
    const Vec3 centre = Form().position();
    const Vec3 at = Face(f).position();
    const engine::Quat q = Face(f).rotation();
    return {(at - centre).normalized(), q.rotate({0, 1, 0}), q.rotate({1, 0, 0})};
}

TEST(NwbtCubeViewTest, EachFaceShowsItsOwnPatternNotTheNetsTurn) {
    NwbtStage stage;
    stage.choose("DifficultyBtn");
    for (int round = 0; round < 3; ++round) {
        const auto& s = stage.data().StageData;
        bool someFaceTurned = false;
        for (int f = 1; f <= 6; ++f) {
            const auto markers = Face(f).children();
            ASSERT_EQ(markers.size(), 9u);
            for (std::size_t k = 0; k < 9; ++k)
                EXPECT_EQ(markers[k]->activeSelf(), (*s.cubes.at(f))[k] == 1) << "face " << f << " marker " << k;
            someFaceTurned |= *s.shows.at(f) != *s.cubes.at(f);
        }
        EXPECT_TRUE(someFaceTurned) << "a puzzle where the net turns a face, so the two differ";
        ASSERT_TRUE(stage.app().tap("Canvas/Controls/PlayBtn"));
    }
}

TEST(NwbtCubeViewTest, FacesAndTheirEdgesLieAsFaceRelatSays) {
    NwbtStage stage;
    const auto& relat = stage.data().face_relat;
    for (int f = 1; f <= 6; ++f) {
        SCOPED_TRACE(f);
        const Frame me = FrameOf(f);
        // Seen from outside, the right edge is clockwise of the top edge.
        EXPECT_TRUE(Near(engine::cross(me.out, me.up), me.right));
        const Vec3 across[4] = {me.up, -me.right, -me.up, me.right};  // up, left, down, right
        for (int d = 0; d < 4; ++d) EXPECT_TRUE(Near(FrameOf(relat.at(f)[d]).out, across[d])) << "direction " << d;
        // Marker 0 at the top-left, marker 8 at the bottom-right.
        const Vec3 first = Face(f).child(0).position() - Face(f).position();
        const Vec3 last = Face(f).child(8).position() - Face(f).position();
        EXPECT_GT(engine::dot(first, me.up), 0);
        EXPECT_LT(engine::dot(first, me.right), 0);
        EXPECT_LT(engine::dot(last, me.up), 0);
        EXPECT_GT(engine::dot(last, me.right), 0);
    }
}

TEST(NwbtCubeViewTest, ADragToTheRightTurnsTheFrontToTheRightAndDownTurnsItDown) {
    NwbtStage stage;
    stage.choose("SimpleBtn");
    auto* turn = Form().getComponent<NWBT::RotationControy>();
    ASSERT_NE(turn, nullptr);
    // The cube's centre in reference pixels (720 × 1280, y down).
    const Vec3 c = Form().position() * 128.0f;
    const engine::Vec2 centre{360 + c.x, 640 - c.y};

    turn->InitRotation();
    stage.app().drag(centre, centre + engine::Vec2{90, 0}, 0.4f);
    const Frame right = FrameOf(1);
    EXPECT_GT(right.out.x, 0.2f) << "the front turned towards the right";
    EXPECT_NEAR(right.out.y, 0, 1e-3f);
    EXPECT_FALSE(turn->isTouch);

    turn->InitRotation();
    stage.app().drag(centre, centre + engine::Vec2{0, 90}, 0.4f);
    EXPECT_LT(FrameOf(1).out.y, -0.2f) << "the front turned downwards";

    // A tap on the cube turns nothing.
    turn->InitRotation();
    ASSERT_TRUE(stage.app().tap("CubeView/CubeForm"));
    EXPECT_TRUE(Near(FrameOf(1).out, {0, 0, -1}));
}

// Counts the clicks its object receives.
class ClickCounter : public engine::Component {
public:
    int clicks = 0;
    unsigned pointerEvents() const override { return engine::kPointerClick; }
    void onPointerClick(const engine::PointerEvent&) override { ++clicks; }
};

TEST(NwbtCubeViewTest, AClickOnTheCubeReachesWhatLiesBehindItOnce) {
    NwbtStage stage;
    stage.choose("SimpleBtn");
    engine::GameObject& behind = stage.app().world().createObject("Behind");
    behind.setPosition(Form().position() + Vec3{0, 0, 3});
    behind.addComponent<engine::BoxCollider>();
    auto& counter = behind.addComponent<ClickCounter>();
    stage.app().frames(1);
    ASSERT_TRUE(stage.app().tap("CubeView/CubeForm"));
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace nwbt_cube_view_test
