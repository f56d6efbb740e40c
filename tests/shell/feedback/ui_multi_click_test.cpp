// Multi-tap on a real button: taps within half a second of each other add up,
// a longer pause starts the count again.
#include "engine/ui/canvas.h"
#include "shell/feedback/ui_multi_click.h"
#include "shell/ui/widgets.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr const char* kButton = "Canvas/Secret";

void BuildTapScene(engine::World& world) {
    auto& canvas = engine::createCanvas(world, "Canvas", 0);
    auto& button = widgets::button(canvas.gameObject(), "Secret", "版本", {0, 0}, {240, 96});
    button.gameObject().addComponent<UIMultiClick>().ClickCount = 5;
}

class UIMultiClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = feedback_testing::AppWithScene(BuildTapScene);
        multi = app->world().find(kButton)->getComponent<UIMultiClick>();
        ASSERT_NE(multi, nullptr);
        multi->OnMultiClick.add([this] { ++fired; });
    }
    // Taps so that this tap's click comes `gap` seconds after the previous one's.
    void tapAfter(double gap) {
        const double dt = app->program().options().dt;
        const int tapFrames = 3;  // press, release (the click), one more
        int idle = static_cast<int>(std::lround(gap / dt)) - tapFrames;
        ASSERT_GE(idle, 0);
        app->frames(idle);
        app->tap(kButton);
    }

    std::unique_ptr<testing_support::TestApp> app;
    UIMultiClick* multi = nullptr;
    int fired = 0;
};

TEST_F(UIMultiClickTest, FiveTapsFourTenthsOfASecondApartFireOnce) {
    app->tap(kButton);
    for (int i = 0; i < 4; ++i) tapAfter(0.4);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(multi->clickCount(), 0);
}

TEST_F(UIMultiClickTest, APauseOfSixTenthsRestartsTheCountAtOne) {
    app->tap(kButton);
    for (int i = 0; i < 3; ++i) tapAfter(0.4);
    ASSERT_EQ(multi->clickCount(), 4);
    tapAfter(0.6);
    EXPECT_EQ(multi->clickCount(), 1);
    EXPECT_EQ(fired, 0);
    for (int i = 0; i < 4; ++i) tapAfter(0.4);
    EXPECT_EQ(fired, 1);
}

TEST_F(UIMultiClickTest, KeepsFiringForEveryFullSeries) {
    app->tap(kButton);
    for (int i = 0; i < 9; ++i) tapAfter(0.4);
    EXPECT_EQ(fired, 2);
}

}  // namespace
