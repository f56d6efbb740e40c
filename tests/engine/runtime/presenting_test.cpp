// The frame loop presents a frame only when the screen changes: the world
// still steps every frame, but an unchanged draw list is not painted again.
#include "tests/engine/runtime/still_screen.h"
#include "engine/backends/headless_backend.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using engine::Color;
using engine::GameObject;

class PresentingTest : public ::testing::Test, protected runtime_testing::StillScreen {};

TEST_F(PresentingTest, AStillScreenIsPresentedOnceWhileTheWorldKeepsStepping) {
    int timerCalls = 0;
    std::function<void()> tick = [&] {
        ++timerCalls;
        world.system<engine::Tweens>()->delay(*box, 0.01f, tick);
    };
    tick();
    frames(20);
    EXPECT_EQ(backend.presentedFrames(), 1);
    EXPECT_EQ(runtime.presentedFrames(), 1);
    EXPECT_GE(timerCalls, 20);  // timers ran every frame
    EXPECT_FALSE(runtime.lastFrame().commands.empty());
}

TEST_F(PresentingTest, AChangeIsPresentedOnceThenTheScreenIsStillAgain) {
    frames(3);
    image->setColor(Color{1, 0, 0, 1});
    frames(5);
    EXPECT_EQ(backend.presentedFrames(), 2);
    // What is presented is the changed frame, and it is the runtime's last frame.
    EXPECT_EQ(backend.lastFrame(), runtime.lastFrame());
    bool red = false;
    for (const auto& command : backend.lastFrame().commands)
        for (const auto& v : command.vertices) red = red || v.color == Color{1, 0, 0, 1};
    EXPECT_TRUE(red);

    box->setActive(false);
    frames(2);
    EXPECT_EQ(backend.presentedFrames(), 3);
}

// A colour made by a fade dividing zero by zero: the same bits every frame
// are the same screen, though NaN equals nothing.
TEST_F(PresentingTest, AStillScreenWithANotANumberColourIsPresentedOnce) {
    image->setColor(Color{1, 0, 0, std::numeric_limits<float>::quiet_NaN()});
    frames(5);
    ASSERT_FALSE(runtime.lastFrame().commands.empty());
    EXPECT_EQ(backend.presentedFrames(), 1);
}

TEST_F(PresentingTest, AnAnimationIsPresentedEveryFrame) {
    frames(1);
    world.system<engine::Tweens>()->scaleTo(*box, 2.0f, 10.0f);
    frames(12);
    EXPECT_EQ(backend.presentedFrames(), 13);
}

TEST_F(PresentingTest, AResizeOrAnExposeRepaintsAnUnchangedScreen) {
    frames(2);
    backend.expose();
    frames(3);
    EXPECT_EQ(backend.presentedFrames(), 2);
    // Same size again: the list is the same, but the window asked for paint.
    backend.resize(backend.surfaceSize());
    frames(3);
    EXPECT_EQ(backend.presentedFrames(), 3);
}

}  // namespace
