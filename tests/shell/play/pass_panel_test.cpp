// The pass panel: hidden until shown with its time line; its buttons call
// the game's next, replay and home; without a home text it has no home button.
#include "engine/ui/canvas.h"
#include "shell/play/pass_panel.h"
#include "tests/shell/play/play_stage.h"

#include <gtest/gtest.h>

#include <vector>

namespace play_pass_panel_test {

// Puts two panels on one canvas, differing only in their home text, and logs each button press
// with its panel's name, so a press that reached the wrong panel would show.
class PassPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = play_testing::AppWithScene([this](engine::World& world) {
            engine::GameObject& canvas = engine::createCanvas(world, "Canvas", 0).gameObject();
            for (auto [name, home] : {std::pair{"WithHome", "主页"}, std::pair{"NoHome", ""}}) {
                play::PassPanelTexts texts;
                texts.home = home;
                auto& panel = play::BuildPassPanel(canvas, name, texts);
                // A copy is captured because a lambda cannot capture a structured binding before
                // C++20, and the copy outlives the loop.
                const std::string tag = name;
                panel.onNext = [this, tag] { pressed.push_back(tag + ":next"); };
                panel.onReplay = [this, tag] { pressed.push_back(tag + ":replay"); };
                panel.onHome = [this, tag] { pressed.push_back(tag + ":home"); };
            }
        });
    }
    // Finds the panel even while it is hidden, as the tests need in order to show it; an unknown
    // name would dereference null.
    play::PassPanel& panel(const std::string& name) {
        return *app->world().find("Canvas/" + name)->getComponent<play::PassPanel>();
    }

    std::unique_ptr<testing_support::TestApp> app;
    std::vector<std::string> pressed;
};

TEST_F(PassPanelTest, ShowsTheTimeAndItsButtonsCallTheGame) {
    EXPECT_FALSE(app->active("Canvas/WithHome")) << "hidden until a pass";
    panel("WithHome").Show("1 分 5 秒");
    app->frames(1);
    ASSERT_TRUE(app->active("Canvas/WithHome"));
    EXPECT_EQ(app->text("Canvas/WithHome/title"), "恭喜过关!");
    EXPECT_EQ(app->text("Canvas/WithHome/Time/Text"), "1 分 5 秒");
    // The panel has to stay up through all three taps: a press only calls the game, and hiding is
    // left to Hide.
    for (const char* button : {"NextBtn", "ReplayBtn", "HomeBtn"})
        ASSERT_TRUE(app->tap(std::string("Canvas/WithHome/") + button));
    EXPECT_EQ(pressed, (std::vector<std::string>{"WithHome:next", "WithHome:replay", "WithHome:home"}));
    panel("WithHome").Hide();
    EXPECT_FALSE(app->active("Canvas/WithHome"));
}

TEST_F(PassPanelTest, WithoutAHomeTextThereIsNoHomeButton) {
    panel("NoHome").Show("12秒");
    app->frames(1);
    // The button must be missing altogether, not merely hidden, so the lookup is expected to find
    // nothing.
    EXPECT_EQ(app->world().find("Canvas/NoHome/HomeBtn"), nullptr);
    ASSERT_TRUE(app->tap("Canvas/NoHome/NextBtn"));
    // The next button still works without its home neighbour, and the other panel hears nothing.
    EXPECT_EQ(pressed, std::vector<std::string>{"NoHome:next"});
}

}  // namespace play_pass_panel_test
