// A window's loop sleeps while the runtime is idle: the last frame changed
// nothing on screen and nothing is scheduled. Each case starts one kind of
// scheduled work on a still screen and checks that it keeps the frames
// coming, and that the screen is idle again once the work has ended.
#include "tests/engine/runtime/still_screen.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::GameObject;

// Counts its own seconds in update, as clocks and countdowns do.
class SecondsCounter : public engine::Component {
public:
    float seconds = 0;
    float until = 0.5f;

protected:
    void update() override {
        if (seconds < until) seconds += world().time().deltaTime;
    }
};

// Polls something every frame without counting time (a key, say).
class Poller : public engine::Component {
public:
    int polls = 0;

protected:
    void update() override { ++polls; }
};

engine::Routine HalfSecond() { co_await engine::WaitSeconds{0.5f}; }

struct IdleCase {
    std::string name;
    std::function<void(engine::World&, GameObject&)> start;
    bool idleWhileRunning;
};

class IdleTest : public ::testing::TestWithParam<IdleCase>, protected runtime_testing::StillScreen {};

TEST_P(IdleTest, ScheduledWorkKeepsTheFramesComingUntilItEnds) {
    frames(3);
    ASSERT_TRUE(runtime.idle()) << "a still screen with nothing scheduled";
    GetParam().start(world, *box);
    frames(1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(runtime.idle(), GetParam().idleWhileRunning) << "frame " << i;
        frames(1);
    }
    frames(30);  // every case's work ends within half a second
    EXPECT_TRUE(runtime.idle());
}

INSTANTIATE_TEST_SUITE_P(
    Work, IdleTest,
    ::testing::Values(
        IdleCase{"Tween",
                 [](engine::World& w, GameObject& box) { w.system<engine::Tweens>()->moveBy(box, {0, 50, 0}, 0.4f); },
                 false},
        IdleCase{"DelayedCall",  // a timer: nothing moves until it fires
                 [](engine::World& w, GameObject& box) { w.system<engine::Tweens>()->delay(box, 0.4f, [] {}); },
                 false},
        IdleCase{"Routine",
                 [](engine::World&, GameObject& box) {
                     box.addComponent<Poller>().startRoutine(HalfSecond());
                 },
                 false},
        IdleCase{"ComponentCountingTime",
                 [](engine::World&, GameObject& box) { box.addComponent<SecondsCounter>(); }, false},
        IdleCase{"ComponentPollingWithoutTime",
                 [](engine::World&, GameObject& box) { box.addComponent<Poller>(); }, true}),
    [](const ::testing::TestParamInfo<IdleCase>& info) { return info.param.name; });

TEST(IdleScreen, AFrameThatChangesTheScreenIsNotIdle) {
    runtime_testing::StillScreen screen;
    screen.frames(3);
    screen.image->setColor({1, 0, 0, 1});
    screen.frames(1);
    EXPECT_FALSE(screen.runtime.idle());
    screen.frames(1);
    EXPECT_TRUE(screen.runtime.idle());
}

}  // namespace
