// The hint: a rewarded video through the scripted advert network, then the
// stored solution one step at a time at 20 seconds a step.
#include "tests/games/hbdd/support/hbdd_stage.h"
#include "tests/support/rewarded_hint.h"

#include <gtest/gtest.h>

namespace hbdd_hint_test {

using hbdd_test::CellPos;
using hbdd_test::HbddStage;
using hbdd_test::Picture;
using platform::AdKind;
using platform::ShowOutcome;
using testing_support::RewardedHintCase;

constexpr const char* kHintBtn = "Canvas/StagePanel/Controls/TSBtn";
constexpr const char* kNextStep = "Canvas/TSPanel/XybBtn";

// Asks for a hint, the video ending as `outcome`, and lets the level restart.
void AskForHint(HbddStage& stage, ShowOutcome outcome) {
    ASSERT_NO_FATAL_FAILURE(testing_support::AskForRewardedHint(stage.app(), kHintBtn, outcome));
    stage.app().frames(2);
}

class HbddHintFlowTest : public ::testing::TestWithParam<RewardedHintCase> {};

TEST_P(HbddHintFlowTest, OnlyAVideoWatchedToTheEndRestartsTheLevelWithTheHintPanel) {
    const RewardedHintCase& c = GetParam();
    hbdd_test::StageSetup setup;
    setup.adsOff = c.adsOff;
    HbddStage stage(setup);
    stage.app().wait(3);
    stage.tapPlay({0, 0});
    const Picture tapped = stage.play();
    const int time = stage.storedTime();
    ASSERT_GE(time, 2);

    if (c.adsOff) {
        ASSERT_TRUE(stage.app().tap(kHintBtn));
    } else {
        ASSERT_NO_FATAL_FAILURE(AskForHint(stage, c.outcome));
    }
    EXPECT_EQ(stage.toast(), c.toast);
    EXPECT_EQ(stage.app().active("Canvas/TSPanel"), c.granted);
    if (c.granted) {
        EXPECT_EQ(stage.play(), Picture(3, "...")) << "the level starts again";
        EXPECT_TRUE(stage.game().djList.empty());
        EXPECT_LE(stage.storedTime(), 1) << "and its clock from 0";
        EXPECT_FALSE(stage.game().isShow);
        EXPECT_EQ(stage.events("ADJL_Over").size(), 1u);
    } else {
        EXPECT_EQ(stage.play(), tapped) << "the level goes on as it was";
        EXPECT_GE(stage.storedTime(), time);
        EXPECT_TRUE(stage.events("ADJL_Over").empty());
    }
    EXPECT_EQ(stage.events("ADJL").size(), c.adsOff ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HbddHintFlowTest, ::testing::ValuesIn(testing_support::RewardedHintCases()),
                         testing_support::RewardedHintCaseName);

// Each step taps the next stored solution cell, costs exactly 20 seconds on
// the clock shown, and can be undone; the last one passes the level with its
// penalty in the stored time; a press with no step left does nothing.
TEST(HbddHintStepsTest, EachStepCostsTwentySecondsAndIsUndoable) {
    HbddStage stage;
    stage.game().Loadleve(12);  // 3 × 3, five steps
    stage.app().frames(2);
    ASSERT_NO_FATAL_FAILURE(AskForHint(stage, ShowOutcome::WatchToEnd));
    ASSERT_TRUE(stage.app().active(kNextStep));
    const auto solution = stage.level(12).solution;
    ASSERT_EQ(solution.size(), 5u);

    const Picture white = stage.play();
    const int before = stage.storedTime();
    ASSERT_TRUE(stage.app().tap(kNextStep));
    EXPECT_EQ(stage.storedTime(), before + 20);
    EXPECT_EQ(stage.shownTime(), hbdd_test::HbddStage::TimeText(before + 20));
    EXPECT_EQ(stage.toast(), "罚时:20秒");
    const Picture stepped = stage.play();
    EXPECT_NE(stepped, white);
    ASSERT_EQ(stage.game().djList.size(), 1u);
    EXPECT_EQ(stage.game().djList[0], (engine::Vec2{static_cast<float>(solution[0].x), static_cast<float>(solution[0].y)}));

    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/CXBtn"));
    EXPECT_EQ(stage.play(), white) << "a step is undone like a tap";

    // The steps go on from the next stored one regardless of the undo.
    for (std::size_t i = 1; i < solution.size(); ++i) ASSERT_TRUE(stage.app().tap(kNextStep));
    EXPECT_FALSE(stage.app().active("Canvas/GameOver")) << "the first step was undone, so the board is one tap off";
    testing_support::RewardedNetwork(stage.app()).scriptShow(AdKind::Interstitial, ShowOutcome::Close);  // level 12's interstitial
    stage.tapPlay(solution[0]);
    ASSERT_TRUE(stage.app().active("Canvas/GameOver"));
    stage.app().framesUntil([&] { return !stage.app().world().find("AdOverlay"); }, 20);
    const int passed = stage.storedInt("BestScore_黑白迭代_12");
    EXPECT_GE(passed, before + 100) << "all five penalties are in the stored time";
    EXPECT_FALSE(stage.app().active("Canvas/TSPanel")) << "the pass hides the hint panel";

    // With every step played, the button does nothing.
    stage.app().world().find("Canvas/TSPanel")->setActive(true);
    stage.app().world().find("Canvas/GameOver")->setActive(false);
    const Picture done = stage.play();
    const int clock = stage.storedTime();
    stage.app().wait(2.5f);  // the last toast has floated away
    ASSERT_TRUE(stage.app().tap(kNextStep));
    EXPECT_EQ(stage.play(), done);
    EXPECT_EQ(stage.storedTime(), clock);
    EXPECT_EQ(stage.toast(), "");
}

// A step that completes the level: its penalty is in the pass panel's time
// and in the stored best time.
TEST(HbddHintStepsTest, TheFinishingStepsPenaltyCountsInTheStoredTime) {
    HbddStage stage;  // level 1: one step
    ASSERT_NO_FATAL_FAILURE(AskForHint(stage, ShowOutcome::WatchToEnd));
    ASSERT_EQ(stage.level(1).solution.size(), 1u);
    const int before = stage.storedTime();
    ASSERT_TRUE(stage.app().tap(kNextStep));
    ASSERT_TRUE(stage.app().active("Canvas/GameOver"));
    EXPECT_EQ(stage.storedInt("BestScore_黑白迭代_1"), before + 20);
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Time/Text"), hbdd_test::HbddStage::TimeText(before + 20));
}

}  // namespace hbdd_hint_test
