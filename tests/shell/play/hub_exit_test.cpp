// Leaving for the hub: the result is asked for and submitted once, then the
// hub comes back with the game id 0; Escape leaves as the home button does;
// a game with nothing to report sends nothing.
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "shell/core/game_data.h"
#include "shell/play/hub_exit.h"
#include "shell/play/member_action.h"
#include "shell/ui/widgets.h"
#include "tests/shell/play/play_stage.h"

#include <gtest/gtest.h>

namespace play_hub_exit_test {

using play::HubExit;
using play::Submission;

class HubExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = play_testing::AppWithScene([this](engine::World& world) {
            engine::GameObject& canvas = engine::createCanvas(world, "Canvas", 0).gameObject();
            auto& exit = canvas.addComponent<HubExit>();
            exit.gameNumber = 6;
            exit.submission = [this]() -> std::optional<Submission> {
                ++asked;
                return Submission{3, 95};
            };
            widgets::titleBar(canvas, "游戏", play::MemberAction(exit, &HubExit::Leave));
        });
        GameData::dicGame = GameData::GameName::黑白迭代;
    }
    void TearDown() override { GameData::dicGame = GameData::GameName::主页面; }

    HubExit& exit() { return *HubExit::Instance; }
    void expectBackOnTheHub() {
        app->frames(2);
        EXPECT_EQ(app->world().sceneIndex(), 0);
        EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    }

    std::unique_ptr<testing_support::TestApp> app;
    int asked = 0;
};

TEST_F(HubExitTest, LeavesOnceAndAsksForTheResultOnce) {
    ASSERT_TRUE(HubExit::Instance);
    EXPECT_TRUE(exit().Leave());
    EXPECT_FALSE(exit().Leave()) << "already on the way";
    play_testing::PressKey(*app, "Escape");  // Escape in the frame the scene ends: nothing more
    app->frames(1);
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

TEST_F(HubExitTest, TheHomeButtonLeaves) {
    ASSERT_TRUE(app->tap("Canvas/TitleBar/HomeBtn"));
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

TEST_F(HubExitTest, EscapeLeavesAsTheHomeButtonDoes) {
    play_testing::PressKey(*app, "Escape");
    app->frames(1);
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

TEST_F(HubExitTest, NoResultMeansNothingIsAskedTwiceAndTheHubStillComes) {
    exit().submission = [this]() -> std::optional<Submission> {
        ++asked;
        return std::nullopt;
    };
    exit().escapeGoesHome = false;
    play_testing::PressKey(*app, "Escape");
    app->frames(1);
    EXPECT_FALSE(exit().leaving()) << "Escape switched off";
    EXPECT_TRUE(exit().Leave());
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

}  // namespace play_hub_exit_test
