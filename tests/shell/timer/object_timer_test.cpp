// ObjectTimer hides its object once more than ShowTime seconds have passed
// since it was shown; every showing starts a new period.
#include "shell/timer/object_timer.h"

#include "engine/core/world.h"

#include <gtest/gtest.h>

namespace {

class ObjectTimerTest : public ::testing::Test {
protected:
    ObjectTimerTest() : object(world.createObject("Tip")), timer(object.addComponent<ObjectTimer>()) {}
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            world.step(dt);
            world.endFrame();
        }
    }
    engine::World world;
    engine::GameObject& object;
    ObjectTimer& timer;
};

TEST_F(ObjectTimerTest, HidesOnlyOnceMoreThanShowTimeHasPassed) {
    EXPECT_FLOAT_EQ(timer.ShowTime, 2.0f);
    frames(4, 0.5f);  // exactly 2 s: still shown
    EXPECT_TRUE(object.activeSelf());
    frames(1, 0.5f);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.0f);
}

TEST_F(ObjectTimerTest, ShowingAgainStartsANewPeriod) {
    timer.ShowTime = 1.0f;
    frames(3, 0.25f);
    object.setActive(false);
    object.setActive(true);
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.0f);
    frames(4, 0.25f);  // 1.0 s since shown again
    EXPECT_TRUE(object.activeSelf());
    frames(1, 0.25f);
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
