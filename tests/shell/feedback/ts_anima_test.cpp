// The hint marker: placed under the point, pulsing while shown, stopping at
// the next cycle once hidden.
#include "shell/feedback/ts_anima.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <gtest/gtest.h>

namespace {

using feedback_testing::TweenWorld;

// Checks where the hint marker is placed and how its scale tween runs, with time advanced by hand.
// The component has to wake on an active object to publish its instance, so the setup steps the
// world first and hides the marker after. The tests then start the pulse and read the position,
// the x scale or the number of live tweens.
class TSAnimaTest : public ::testing::Test {
protected:
    void SetUp() override {
        marker.setLocalPosition({0, 0, 3});
        hint = &marker.addComponent<TSAnima>();
        stage.world.step(0.05f);  // awake and publish
        marker.setActive(false);
    }
    float scale() { return marker.localScale().x; }

    TweenWorld stage;
    engine::GameObject& marker = stage.world.createObject("Marker");
    TSAnima* hint = nullptr;
};

TEST_F(TSAnimaTest, MarkerSitsHalfAUnitBelowThePointAtItsOwnDepth) {
    ASSERT_EQ(TSAnima::nInstace.get(), hint);
    hint->StarAnima({2, 5, 9});
    EXPECT_EQ(marker.position(), (engine::Vec3{2, 4.5f, 3}));
    EXPECT_TRUE(marker.activeSelf());
}

TEST_F(TSAnimaTest, PulsesBetweenOneAndTwoLinearlyAndAgain) {
    marker.setLocalScale({2, 2, 2});
    hint->StarAnima({0, 0, 0});
    // The scale falls from 2 to 1 in 1.5 s and climbs back in the next 1.5 s, so halfway down it
    // is 1.5.
    stage.run(0.75f);
    EXPECT_NEAR(scale(), 1.5f, 0.05f);
    stage.run(0.75f);
    EXPECT_NEAR(scale(), 1.0f, 0.05f);
    stage.run(1.5f);
    EXPECT_NEAR(scale(), 2.0f, 0.05f);
    stage.run(1.5f);  // the next cycle shrinks again
    EXPECT_NEAR(scale(), 1.0f, 0.1f);
}

TEST_F(TSAnimaTest, HiddenMarkerEndsItsCycleAtTheNextStart) {
    hint->StarAnima({0, 0, 0});
    stage.run(0.5f);
    hint->CloseAnima();
    EXPECT_FALSE(marker.activeSelf());
    // 0.5 + 3.0 s passes the end of the 3 s cycle, where the hidden marker's tween stops instead
    // of looping, with the scale back at 2.
    stage.run(3.0f);
    EXPECT_EQ(stage.tweens().activeCount(), 0u);
    EXPECT_NEAR(scale(), 2.0f, 1e-4f);
}

TEST_F(TSAnimaTest, PlacingAgainRestartsOnePulse) {
    hint->StarAnima({0, 0, 0});
    stage.run(0.5f);
    hint->StarAnima({1, 1, 0});
    EXPECT_EQ(stage.tweens().activeCount(), 1u);
}

}  // namespace
