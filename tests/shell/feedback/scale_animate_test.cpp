// The pulse: snapping at the bounds, turning there, and a uniform scale.
#include "shell/feedback/scale_animate.h"

#include "engine/core/world.h"

#include <gtest/gtest.h>

namespace {

// Steps a small world by frames of 0.1 s and checks the scale that ScaleAnimate leaves on its
// object. Each test picks a start that shows the behaviour in one or two frames: near a bound,
// uneven across the axes, or switched off.
class ScaleAnimateTest : public ::testing::Test {
protected:
    ScaleAnimate& pulse(engine::Vec3 scale) {
        engine::GameObject& o = world.createObject("Pulse");
        o.setLocalScale(scale);
        return o.addComponent<ScaleAnimate>();
    }
    engine::Vec3 scaleOf(ScaleAnimate& p) { return p.gameObject().localScale(); }
    // One frame in which the default speed (0.2 a second) moves the scale by 0.02.
    void frame() { world.step(0.1f); }

    engine::World world;
};

TEST_F(ScaleAnimateTest, GrowingPastTheMaximumSnapsToItAndShrinksFromTheNextFrame) {
    ScaleAnimate& p = pulse({1.19f, 1.19f, 1.19f});
    // 1.19 + 0.02 gives 1.21, which is cut to 1.2 and turns the direction; the next frame gives
    // 1.2 - 0.02 = 1.18.
    frame();
    EXPECT_EQ(scaleOf(p), (engine::Vec3{1.2f, 1.2f, 1.2f}));
    EXPECT_FALSE(p.growing);
    frame();
    EXPECT_NEAR(scaleOf(p).x, 1.18f, 1e-5f);
}

TEST_F(ScaleAnimateTest, ShrinkingPastTheMinimumSnapsToItAndGrowsAgain) {
    ScaleAnimate& p = pulse({0.81f, 0.81f, 0.81f});
    // A new pulse starts out growing, so it is turned first; 0.81 - 0.02 = 0.79 is then raised to
    // 0.8.
    p.growing = false;
    frame();
    EXPECT_EQ(scaleOf(p), (engine::Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(p.growing);
    frame();
    EXPECT_NEAR(scaleOf(p).x, 0.82f, 1e-5f);
}

TEST_F(ScaleAnimateTest, AllAxesFollowTheXScaleAfterOneFrame) {
    ScaleAnimate& p = pulse({1.0f, 0.5f, 2.0f});
    frame();
    engine::Vec3 s = scaleOf(p);
    EXPECT_NEAR(s.x, 1.02f, 1e-5f);
    // y and z take over the new x instead of moving on from 0.5 and 2.0, so exact equality holds.
    EXPECT_EQ(s.y, s.x);
    EXPECT_EQ(s.z, s.x);
}

TEST_F(ScaleAnimateTest, StandsStillWhileSwitchedOff) {
    ScaleAnimate& p = pulse({1.0f, 0.5f, 2.0f});
    p.OpenState = false;
    frame();
    EXPECT_EQ(scaleOf(p), (engine::Vec3{1.0f, 0.5f, 2.0f}));
}

}  // namespace
