// The click relay and the message panel, through real taps.
#include "engine/ui/canvas.h"
#include "shell/feedback/feedback_widgets.h"
#include "shell/feedback/panel_ts_script.h"
#include "shell/feedback/ui_panel_click.h"
#include "shell/ui/widgets.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <gtest/gtest.h>

namespace {

// Builds a canvas with a clickable cell and a message panel, then drives both by taps that pass
// through the app's event handling. Each test gets a fresh app with this scene, finds the
// component by its path, and checks the click count or the panel's visibility after the taps.
void BuildRelayScene(engine::World& world) {
    auto& canvas = engine::createCanvas(world, "Canvas", 0);
    auto& cell = widgets::rect(canvas.gameObject(), "Cell", {0, 300}, {160, 160}, theme::surfaceAlt);
    // A tap on the cell's mark still reaches the relay on the cell.
    widgets::rect(cell.gameObject(), "Mark", {0, 0}, {60, 60}, theme::primary);
    cell.gameObject().addComponent<UIPanelClick>();
    BuildMessagePanel(canvas.gameObject());
}

class RelaysTest : public ::testing::Test {
protected:
    void SetUp() override { app = feedback_testing::AppWithScene(BuildRelayScene); }
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(RelaysTest, ClickOnTheObjectOrItsChildFiresTheRelay) {
    auto* relay = app->world().find("Canvas/Cell")->getComponent<UIPanelClick>();
    ASSERT_NE(relay, nullptr);
    int clicks = 0;
    // Drops listeners attached earlier, so the count below comes from this test's lambda alone.
    relay->OnClick().clear();
    relay->OnClick().add([&clicks] { ++clicks; });
    app->tap("Canvas/Cell");
    app->tap("Canvas/Cell/Mark");
    // One from the cell and one from the mark; a tap on the mark that fired the relay twice would
    // give 3.
    EXPECT_EQ(clicks, 2);
}

TEST_F(RelaysTest, MessagePanelShowsItsBodyAndClosesWithItsButton) {
    auto* panel = app->world().find("Canvas/MsgPanel")->getComponent<PanelTSScript>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(app->active("Canvas/MsgPanel"));
    panel->ShowPanel("暂无广告资源!");
    app->frames(1);
    EXPECT_TRUE(app->active("Canvas/MsgPanel"));
    EXPECT_EQ(app->text("Canvas/MsgPanel/Body"), "暂无广告资源!");
    ASSERT_TRUE(app->tap("Canvas/MsgPanel/CloseBtn"));
    EXPECT_FALSE(app->active("Canvas/MsgPanel"));
}

}  // namespace
