// The hint: a rewarded video through the scripted advert network, then the
// stored solution a press at a time: a press switches the click panel to
// the step's layer when it does not show it, else taps the step; 20 seconds
// a press, charged before the press plays.
#include "games/hbws/map_star.h"
#include "shell/timer/time_manager.h"
#include "tests/games/hbws/support/hbws_stage.h"
#include "tests/support/rewarded_hint.h"

#include <gtest/gtest.h>

namespace hbws_hint_test {

using hbws_test::CubePos;
using hbws_test::HbwsStage;
using platform::ShowOutcome;
using testing_support::RewardedHintCase;

class HbwsHintFlowTest : public ::testing::TestWithParam<RewardedHintCase> {};

TEST_P(HbwsHintFlowTest, OnlyAVideoWatchedToTheEndRestartsTheLevelWithTheHintPanel) {
    const RewardedHintCase& c = GetParam();
    hbws_test::StageSetup setup;
    setup.adsOff = c.adsOff;
    HbwsStage stage(setup);
    stage.app().wait(3);
    const auto start = stage.black();
    ASSERT_TRUE(stage.tap({0, 0, 0}));
    const auto tapped = stage.black();
    const int time = stage.storedTime();
    ASSERT_GE(time, 2);

    if (c.adsOff) ASSERT_TRUE(stage.app().tap(hbws_test::kHintBtn));
    else ASSERT_NO_FATAL_FAILURE(stage.askForHint(c.outcome));
    EXPECT_EQ(stage.toast(), c.toast);
    EXPECT_EQ(stage.app().active("Canvas/TSPanel"), c.granted);
    if (c.granted) {
        EXPECT_EQ(stage.black(), start) << "the level starts again";
        EXPECT_LE(stage.storedTime(), 1) << "and its clock from 0";
        EXPECT_FALSE(stage.game().isShow);
        EXPECT_EQ(stage.events("ADJL_Over").size(), 1u);
    } else {
        EXPECT_EQ(stage.black(), tapped) << "the level goes on as it was";
        EXPECT_GE(stage.storedTime(), time);
        EXPECT_EQ(stage.game().isShow, !c.adsOff);
        EXPECT_TRUE(stage.events("ADJL_Over").empty());
    }
    EXPECT_EQ(stage.events("ADJL").size(), c.adsOff ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HbwsHintFlowTest, ::testing::ValuesIn(testing_support::RewardedHintCases()),
                         testing_support::RewardedHintCaseName);

// Steps on layers 0, 0 and 2: the first press only switches to layer 0
// (charged, "点击切换到:1层"), the next taps; a switch by hand is undone by
// the next press; then a switch to layer 2 and its tap, which passes the
// level with every penalty in its time. Presses past the end change nothing
// and cost nothing.
TEST(HbwsHintStepsTest, APressSwitchesLayerOrTapsAndEachCostsTwentySeconds) {
    hbws_test::StageSetup setup;
    const std::vector<CubePos> steps{{0, 0, 0}, {2, 0, 1}, {1, 2, 1}};
    std::vector<CubePos> black;
    {
        // The block the steps make from all white.
        hbws_test::StageSetup none;
        none.levels[1] = hbws_test::LevelText({3, 3, 3}, {}, {});
        HbwsStage maker(none);
        for (const CubePos& p : steps) {
            ASSERT_TRUE(maker.show(p.y));
            ASSERT_TRUE(maker.tap(p));
        }
        black = maker.black();
    }
    setup.levels[1] = hbws_test::LevelText({3, 3, 3}, black, {"0_0_0", "2_0_1", "1_2_1"});
    HbwsStage stage(setup);
    ASSERT_NO_FATAL_FAILURE(stage.askForHint(ShowOutcome::WatchToEnd));
    TimeManager::nInstace->StopTime();  // only the penalties move the clock now

    // Each row: the layer the player shows by hand first (−1: none), then
    // one press and what it leaves.
    struct Press {
        int byHand;
        int layerShown;
        std::size_t stepsPlayed;
        const char* text;
    };
    const Press presses[] = {
        {1, 0, 0, "点击切换到:1层"},   // the first press switches, whatever the panel shows
        {-1, 0, 1, "点击切换到:1层"},  // then taps
        {1, 0, 1, "点击切换到:1层"},   // switched away by hand: the press switches back
        {-1, 0, 2, "点击切换到:1层"},
        {-1, 2, 2, "点击切换到:3层"},  // the next step's layer
    };
    int clock = stage.storedTime();
    for (const Press& p : presses) {
        if (p.byHand >= 0) {
            ASSERT_TRUE(stage.pressLayer(p.byHand));
        }
        ASSERT_TRUE(stage.app().tap(hbws_test::kNextStep));
        clock += 20;
        EXPECT_EQ(stage.storedTime(), clock);
        EXPECT_EQ(stage.toast(), "罚时:20秒");
        EXPECT_EQ(stage.app().text(hbws_test::kTime), HbwsStage::TimeText(clock));
        EXPECT_EQ(stage.panelLayer(), p.layerShown);
        EXPECT_EQ(static_cast<std::size_t>(hbws::MapStar::nInstace->nIndex), p.stepsPlayed);
        EXPECT_EQ(stage.app().text(hbws_test::kHintText), p.text);
    }
    EXPECT_EQ(stage.viewsDisagree(), "");
    ASSERT_TRUE(stage.app().tap(hbws_test::kNextStep));  // the last step passes the level
    clock += 20;
    ASSERT_TRUE(stage.app().active("Canvas/GameOver"));
    EXPECT_FALSE(stage.app().active("Canvas/TSPanel"));
    EXPECT_EQ(stage.storedString("黑白无双levels"), "{\"1\":\"" + std::to_string(clock) + "\"}")
        << "the last press's 20 s are in the stored time";
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Time/Text"), HbwsStage::TimeText(clock));

    // Past the end: nothing flips, nothing is charged, no toast.
    stage.app().world().find("Canvas/TSPanel")->setActive(true);
    stage.app().world().find("Canvas/GameOver")->setActive(false);
    stage.waitOutToast();
    const auto done = stage.black();
    ASSERT_TRUE(stage.app().tap(hbws_test::kNextStep));
    EXPECT_EQ(stage.black(), done);
    EXPECT_EQ(stage.storedTime(), clock);
    EXPECT_EQ(stage.toast(), "");
}

// A step that names no cell of the block changes nothing and costs nothing.
TEST(HbwsHintStepsTest, AStepNamingNoCellIsIgnoredFree) {
    HbwsStage stage;
    ASSERT_NO_FATAL_FAILURE(stage.askForHint(ShowOutcome::WatchToEnd));
    auto& star = *hbws::MapStar::nInstace;
    star.bzSave = {"x_0_0", "5_5_5"};
    TimeManager::nInstace->StopTime();
    stage.waitOutToast();
    const int clock = stage.storedTime();
    const auto before = stage.black();
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(stage.app().tap(hbws_test::kNextStep));
        if (press == 0) star.nIndex = 1;  // the next step: on a layer the block has no button for
    }
    EXPECT_EQ(stage.black(), before);
    EXPECT_EQ(stage.storedTime(), clock);
    EXPECT_EQ(stage.toast(), "");
}

}  // namespace hbws_hint_test
