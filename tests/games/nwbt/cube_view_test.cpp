// The puzzle's cube beside the board: painted with the faces' own patterns,
// laid out as face_relat says, closed along its edges, turned by dragging (a
// short drag a little), back in its first orientation for each new puzzle,
// and a click on it passed once to what lies behind it.
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_box.h"
#include "games/nwbt/cube_controy.h"
#include "tests/games/nwbt/support/nwbt_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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

// The turn between two orientations, degrees.
float AngleBetween(engine::Quat a, engine::Quat b) {
    const float d = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(1.0f, d)) * 180 / engine::kPi;
}

// A mouse drag on the cube's centre as the window reports it: `moves` pointer
// moves of one reference pixel to the right, `perFrame` of them each frame.
void MouseDrag(NwbtStage& stage, int moves, int perFrame) {
    auto& rt = stage.app().program().runtime();
    const Vec3 c = Form().position() * 128.0f;
    const engine::Vec2 centre{360 + c.x, 640 - c.y};
    using Kind = engine::InputEvent::Kind;
    stage.queuePointer(Kind::PointerDown, rt.referenceToScreen(centre));
    stage.app().frames(1);
    for (int i = 1; i <= moves; ++i) {
        stage.queuePointer(Kind::PointerMove, rt.referenceToScreen(centre + engine::Vec2{static_cast<float>(i), 0}));
        if (i % perFrame == 0 || i == moves) stage.app().frames(1);
    }
    stage.queuePointer(Kind::PointerUp, rt.referenceToScreen(centre + engine::Vec2{static_cast<float>(moves), 0}));
    stage.app().frames(1);
}

TEST(NwbtCubeViewTest, AShortDragTurnsTheCubeALittleALongOneALot) {
    struct Case {
        const char* name;
        int moves, perFrame;
        float least, most;  // degrees
    };
    const Case cases[] = {
        // 40 pixels of a quick flick, all in one frame: once 5° a move (200°).
        {"40 px in one frame", 40, 40, 1, 40 * NWBT::RotationControy::kDegreesPerPixel + 0.5f},
        // 40 pixels over two seconds: once 5° a frame (300°).
        {"40 px in two seconds", 40, 1, 1, 40 * NWBT::RotationControy::kDegreesPerPixel + 0.5f},
        // From the centre to the cube's edge in 0.6 s: the rule's 150° a second.
        {"180 px in 0.6 s", 180, 10, 80, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NwbtStage stage;
        stage.choose("SimpleBtn");
        const engine::Quat before = Form().rotation();
        MouseDrag(stage, c.moves, c.perFrame);
        const float turned = AngleBetween(before, Form().rotation());
        EXPECT_GE(turned, c.least);
        EXPECT_LE(turned, c.most);
    }
}

TEST(NwbtCubeViewTest, EachNewPuzzleStartsWithTheCubeInItsFirstOrientation) {
    struct Case {
        const char* name;
        std::function<void(NwbtStage&)> next;
    };
    const Case cases[] = {
        {"换一题", [](NwbtStage& s) { ASSERT_TRUE(s.app().tap("Canvas/Controls/PlayBtn")); }},
        {"再来一题",
         [](NwbtStage& s) {
             s.answerAll(true);
             s.submit();
             ASSERT_TRUE(s.app().tap("Canvas/OverPanel/NextBtn"));
         }},
        {"选择模式, 困难",
         [](NwbtStage& s) {
             s.answerAll(false);
             s.submit();
             ASSERT_TRUE(s.app().tap("Canvas/OverPanel/ReplayBtn"));
             s.choose("DifficultyBtn");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NwbtStage stage;
        const engine::Quat first = Form().rotation();
        stage.choose("SimpleBtn");
        EXPECT_LT(AngleBetween(first, Form().rotation()), 0.1f);
        MouseDrag(stage, 200, 10);
        ASSERT_GT(AngleBetween(first, Form().rotation()), 30) << "turned away by the drag";
        const auto maps = stage.data().StageData.maps;
        c.next(stage);
        EXPECT_NE(stage.data().StageData.maps, maps) << "a new puzzle";
        EXPECT_LT(AngleBetween(first, Form().rotation()), 0.1f);
    }
}

// The plates' outer sides close up: along each edge a plate reaches the outer
// plane of its neighbour, so no notch or rim of a plate shows between faces.
TEST(NwbtCubeViewTest, ThePlatesCloseUpAlongEveryEdge) {
    NwbtStage stage;
    for (int f = 1; f <= 6; ++f) {
        SCOPED_TRACE(f);
        engine::GameObject& face = Face(f);
        const Vec3 size = face.getComponent<engine::MeshBox>()->size;
        const Vec3 at = face.localPosition();
        const float outer = std::abs(at.x) + std::abs(at.y) + std::abs(at.z) + size.z / 2;
        EXPECT_GE(size.x / 2, outer - 1e-4f) << "the plate reaches its left and right neighbours' outer planes";
        EXPECT_GE(size.y / 2, outer - 1e-4f) << "the plate reaches its top and bottom neighbours' outer planes";
    }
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
