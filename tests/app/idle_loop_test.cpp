// When the window's loop may sleep, through the real program: the hub at
// rest is idle (nothing scheduled once its requests have been answered);
// a screen with something live, a clock counting, a pulsing star, a page
// turning, keeps every frame coming.
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::TestApp;

const std::string kFirstLevel = "Canvas/PanelChooseLevel/ListArea/ScrollView/Content/Btns Holder/BtnLevel";

bool IdleFor(TestApp& app, int frames) {
    for (int i = 0; i < frames; ++i) {
        app.frames(1);
        if (!app.program().runtime().idle()) return false;
    }
    return true;
}

bool NeverIdleFor(TestApp& app, int frames) {
    for (int i = 0; i < frames; ++i) {
        app.frames(1);
        if (app.program().runtime().idle()) return false;
    }
    return true;
}

TEST(IdleLoop, TheHubAtRestIsIdleAndStaysSoWithoutPainting) {
    TestApp app;
    ASSERT_TRUE(app.framesUntil([&] { return app.program().runtime().idle(); }));
    long presented = app.program().runtime().presentedFrames();
    EXPECT_TRUE(IdleFor(app, 90));
    EXPECT_EQ(app.program().runtime().presentedFrames(), presented);
}

struct LiveScreen {
    std::string name;
    int scene;
    std::vector<std::string> taps;  // each followed by three seconds
    std::string shown;               // a panel on screen then
};

class IdleLoopLive : public ::testing::TestWithParam<LiveScreen> {};

TEST_P(IdleLoopLive, KeepsEveryFrameComing) {
    TestApp app([](ProgramOptions& o) { o.scene = GetParam().scene; });
    app.frames(2);
    for (const std::string& path : GetParam().taps) {
        ASSERT_TRUE(app.tap(path));
        app.wait(3);
    }
    ASSERT_TRUE(app.active(GetParam().shown));
    // Ninety frames: three seconds, so the once-a-second changes fall inside.
    EXPECT_TRUE(NeverIdleFor(app, 90));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, IdleLoopLive,
    ::testing::Values(LiveScreen{"SlideboxClockTicking", 9, {kFirstLevel}, "Canvas/PanelInGame"},
                      LiveScreen{"SlideboxStarPulsing", 9, {kFirstLevel, "GameField/SquaresHolder/Square0"},
                                 "Canvas/PanelLevelComplete"}),
    [](const ::testing::TestParamInfo<LiveScreen>& info) { return info.param.name; });

}  // namespace
