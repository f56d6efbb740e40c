// The pass sequence and what it stores, the interstitial every third level,
// the chooser's locked and open levels, and the end of the 100 levels.
#include "ads/ads_control.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "tests/games/hbdd/support/hbdd_stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace hbdd_pass_flow_test {

using hbdd_test::HbddStage;
using hbdd_test::StageSetup;

// Loads `level` (as the chooser does, the pass panel closed), lets
// `seconds` pass and plays its solution.
void PassLevel(HbddStage& stage, int level, float seconds) {
    stage.game().ShowGameOver(false);
    stage.game().Loadleve(level);
    stage.app().frames(2);
    stage.app().wait(seconds);
    stage.playSolution();
    ASSERT_TRUE(stage.app().active("Canvas/GameOver")) << "level " << level;
}

void CloseAnyAdvert(HbddStage& stage) {
    for (int i = 0; i < 200 && stage.app().world().find("AdOverlay"); ++i) {
        if (stage.app().active("AdOverlay/CloseBtn")) stage.app().tap("AdOverlay/CloseBtn");
        else stage.app().frames(1);
    }
}

TEST(HbddPassFlowTest, APassShowsTheTimeAndStoresBestTimeByNameAndMaximumLevelByNumber) {
    HbddStage stage;
    ASSERT_NO_FATAL_FAILURE(PassLevel(stage, 5, 4.2f));
    const int time = stage.storedTime();
    ASSERT_GE(time, 4);
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Time/Text"), HbddStage::TimeText(time));
    EXPECT_EQ(stage.storedInt("BestScore_黑白迭代_5"), time);
    EXPECT_EQ(stage.storedInt("BestScore_6_5"), 0) << "best times are kept under the game's name";
    EXPECT_EQ(stage.storedInt("MaxLeve6"), 5);
    stage.app().wait(2);
    EXPECT_EQ(stage.storedTime(), time) << "the clock stopped at the pass";

    // A slower replay keeps the better time; an earlier level never lowers the maximum.
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/ReplayBtn"));
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第 5 关");
    ASSERT_NO_FATAL_FAILURE(PassLevel(stage, 5, 7.5f));
    EXPECT_EQ(stage.storedInt("BestScore_黑白迭代_5"), time);
    ASSERT_NO_FATAL_FAILURE(PassLevel(stage, 4, 1.5f));
    EXPECT_EQ(stage.storedInt("MaxLeve6"), 5);

    // Next goes to the level after the one passed, with a fresh clock.
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/NextBtn"));
    EXPECT_EQ(stage.game().dicLeve, 5);
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第 5 关");
    EXPECT_LE(stage.storedTime(), 1) << "a fresh clock";
    EXPECT_EQ(stage.shownTime(), HbddStage::TimeText(stage.storedTime()));
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));
    const auto starts = stage.events("otherGameClick");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back(), "黑白迭代_5");
}

// An interstitial is asked for after levels 3, 6, 9 … only, and not after a
// level in which a hint video was started but not watched to its end.
TEST(HbddPassFlowTest, AnInterstitialFollowsEveryThirdLevelUnlessAHintVideoWasLeft) {
    HbddStage stage;
    auto& network = *stage.app().world().system<platform::BytedanceAdSdk>();
    int asked = 0;
    for (int level = 1; level <= 7; ++level) {
        ASSERT_NO_FATAL_FAILURE(PassLevel(stage, level, 0.2f));
        const int now = static_cast<int>(stage.events("AdGain").size());
        EXPECT_EQ(now - asked, level % 3 == 0 ? 1 : 0) << "level " << level;
        asked = now;
        CloseAnyAdvert(stage);
    }

    // Level 9 with a hint video closed early: no interstitial.
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/ReplayBtn"));
    stage.game().Loadleve(9);
    stage.app().frames(2);
    for (int i = 0; i < 30 && !AdsControl::Instance->CanReward(); ++i) stage.app().frames(1);
    network.simulation().scriptShow(platform::AdKind::Rewarded, platform::ShowOutcome::CloseEarly);
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/TSBtn"));
    CloseAnyAdvert(stage);
    stage.app().frames(2);
    ASSERT_TRUE(stage.game().isShow);
    asked = static_cast<int>(stage.events("AdGain").size());  // the rewarded request counted
    stage.playSolution();
    ASSERT_TRUE(stage.app().active("Canvas/GameOver"));
    EXPECT_EQ(static_cast<int>(stage.events("AdGain").size()), asked);
}

TEST(HbddPassFlowTest, WithAStoredMaximumOf7LevelsOneToEightAreOpen) {
    StageSetup setup;
    setup.settings["MaxLeve6"] = 7;
    HbddStage stage(setup);
    EXPECT_EQ(stage.game().dicLeve, 8) << "the level after the highest passed opens";
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/LevelBtn"));
    ASSERT_TRUE(stage.app().active("Canvas/LevelPanel"));
    const std::string grid = "Canvas/LevelPanel/Scroll/Content/Level";
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(stage.app().text(grid + std::to_string(level) + "/Image/Text"), level <= 8 ? std::to_string(level) : "")
            << "level " << level;
    EXPECT_EQ(stage.app().text(grid + "100/Image/Text"), "");

    ASSERT_TRUE(stage.app().tap(grid + "9"));
    EXPECT_EQ(stage.toast(), "通过前面关卡,才能解锁!");
    EXPECT_TRUE(stage.app().active("Canvas/LevelPanel")) << "a locked level opens nothing";
    ASSERT_TRUE(stage.app().tap(grid + "3"));
    EXPECT_FALSE(stage.app().active("Canvas/LevelPanel"));
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第 3 关");
    EXPECT_EQ(stage.game().dicLeve, 3);
}

// Passing level 100: next shows the all-passed panel, and so does the next start.
TEST(HbddPassFlowTest, AfterLevel100TheAllPassedPanelShowsNowAndAtTheNextStart) {
    StageSetup setup;
    setup.settings["MaxLeve6"] = 99;
    std::string settingsAfter;
    {
        HbddStage stage(setup);
        ASSERT_EQ(stage.game().dicLeve, 100);
        stage.playSolution();
        ASSERT_TRUE(stage.app().active("Canvas/GameOver"));
        EXPECT_EQ(stage.storedInt("MaxLeve6"), 100);
        ASSERT_TRUE(stage.app().tap("Canvas/GameOver/NextBtn"));
        EXPECT_TRUE(stage.app().active("Canvas/TGPanel"));
        EXPECT_EQ(stage.game().dicLeve, 100) << "no level 101 is loaded";
        stage.app().program().flush();
        std::ifstream in(stage.app().dataDir() / "settings.json");
        std::stringstream text;
        text << in.rdbuf();
        settingsAfter = text.str();
    }
    setup.settings = nlohmann::json::parse(settingsAfter);
    HbddStage again(setup);
    EXPECT_TRUE(again.app().active("Canvas/TGPanel"));
    EXPECT_TRUE(again.app().active("Canvas/LevelPanel"));
    EXPECT_EQ(again.game().dicLeve, 0) << "no level is loaded";
    // Its chooser button leads to the levels, all open.
    ASSERT_TRUE(again.app().tap("Canvas/TGPanel/LevelBtn"));
    EXPECT_FALSE(again.app().active("Canvas/TGPanel"));
    EXPECT_EQ(again.app().text("Canvas/LevelPanel/Scroll/Content/Level100/Image/Text"), "100");
}

}  // namespace hbdd_pass_flow_test
