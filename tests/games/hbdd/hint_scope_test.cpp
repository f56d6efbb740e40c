// A hint belongs to the level it was watched for: choosing another level
// takes the hint strip away, and with no level on the stage the hint asks
// for no video. Closing the chooser after the last level leads back to the
// all-passed panel, not to an empty stage.
#include "tests/games/hbdd/support/hbdd_stage.h"
#include "tests/support/rewarded_hint.h"

#include <gtest/gtest.h>

namespace hbdd_hint_scope_test {

using hbdd_test::HbddStage;
using hbdd_test::StageSetup;
using platform::ShowOutcome;

constexpr const char* kHintBtn = "Canvas/StagePanel/Controls/TSBtn";
constexpr const char* kHintStrip = "Canvas/TSPanel";
constexpr const char* kChooser = "Canvas/LevelPanel";
constexpr const char* kAllPassed = "Canvas/TGPanel";

TEST(HbddHintScopeTest, AnotherLevelFromTheChooserComesWithoutTheHintStrip) {
    HbddStage stage;  // level 2
    ASSERT_NO_FATAL_FAILURE(testing_support::AskForRewardedHint(stage.app(), kHintBtn, ShowOutcome::WatchToEnd));
    stage.app().frames(2);
    ASSERT_TRUE(stage.app().active(kHintStrip));

    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/LevelBtn"));
    ASSERT_TRUE(stage.app().tap("Canvas/LevelPanel/Scroll/Content/Level1"));
    stage.app().frames(2);
    ASSERT_EQ(stage.game().dicLeve, 1);
    EXPECT_FALSE(stage.app().active(kHintStrip)) << "level 1's steps were never paid for";
}

TEST(HbddHintScopeTest, ClosingTheChooserAfterTheLastLevelShowsTheAllPassedPanelAgain) {
    StageSetup setup;
    setup.settings["MaxLeve6"] = 100;
    HbddStage stage(setup);
    ASSERT_TRUE(stage.app().active(kAllPassed));
    ASSERT_TRUE(stage.app().tap("Canvas/TGPanel/LevelBtn"));
    ASSERT_TRUE(stage.app().active(kChooser));
    ASSERT_TRUE(stage.app().tap("Canvas/LevelPanel/CloseBtn"));
    EXPECT_FALSE(stage.app().active(kChooser));
    EXPECT_TRUE(stage.app().active(kAllPassed)) << "no level is on the stage";

    // With a level chosen, the chooser closes onto it.
    ASSERT_TRUE(stage.app().tap("Canvas/TGPanel/LevelBtn"));
    ASSERT_TRUE(stage.app().tap("Canvas/LevelPanel/Scroll/Content/Level5"));
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/LevelBtn"));
    ASSERT_TRUE(stage.app().tap("Canvas/LevelPanel/CloseBtn"));
    EXPECT_FALSE(stage.app().active(kAllPassed));
    EXPECT_EQ(stage.game().dicLeve, 5);
}

// The creation tool before any board: the hint has no level to restart.
TEST(HbddHintScopeTest, WithNoLevelOnTheStageTheHintAsksForNoVideo) {
    testing_support::TempDir authoring;
    StageSetup setup;
    setup.authoring = authoring.path();
    HbddStage stage(setup);
    ASSERT_TRUE(stage.app().active("Canvas/CreatPanel"));
    stage.app().wait(1);  // the rewarded video is loaded by now
    ASSERT_TRUE(stage.app().tap(kHintBtn));
    stage.app().frames(5);
    EXPECT_TRUE(stage.events("ADJL").empty()) << "no video is started";
    EXPECT_FALSE(stage.app().world().find("AdOverlay"));
    EXPECT_FALSE(stage.app().active(kHintStrip));
}

}  // namespace hbdd_hint_scope_test
