// The level flow: a fresh store, best times and the stage to open, the last
// stage and "next", the list's locks and their toasts, the interstitial from
// AdsLeast on, and progress kept across a restart.
#include "engine/ui/scroll_rect.h"
#include "games/yxmp/game_storer.h"
#include "games/yxmp/level_control.h"
#include "games/yxmp/stage_control.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "tests/games/yxmp/support/yxmp_stage.h"

#include <gtest/gtest.h>

namespace yxmp_pass_flow_test {

using yxmp_test::Cell;
using yxmp_test::Direction;
using yxmp_test::StageSetup;
using yxmp_test::StageText;
using yxmp_test::YxmpStage;

// The button's number is appended directly, as in Level3.
const std::string kList = "Canvas/LevelPanel/Scroll/Content/Level";

// Stages `from`..`to` made one swipe long: piece 1 left onto its target.
StageSetup OneSwipeStages(int from, int to) {
    // Both ends are included. Stages outside the range are not replaced.
    StageSetup setup;
    for (int n = from; n <= to; ++n) setup.stages[n] = StageText({"1."}, {".1"});
    return setup;
}

// Plays stage `level` (one swipe long) and passes it in `seconds`.
void PassInSeconds(YxmpStage& stage, int level, float seconds) {
    stage.play(level);
    // Set after the stage has started and before the swipe that passes it, so this is the time the
    // pass reads; a fraction is dropped, 40.3 giving 40.
    yxmp::StageControl::Instance->use_time = seconds;
    stage.swipe({1, 0}, Direction::Left);
    ASSERT_TRUE(stage.passShown()) << "stage " << level;
}

// Closes a showing advert as the player does, once it may be closed.
void CloseAnyAdvert(YxmpStage& stage) {
    // Does nothing when no advert shows. The close button may appear late, so frames are run until
    // it is active; the limit of 300 rounds keeps a stuck advert from hanging the test.
    for (int i = 0; i < 300 && stage.app().world().find("AdOverlay"); ++i) {
        if (stage.app().active("AdOverlay/CloseBtn"))
            stage.app().tap("AdOverlay/CloseBtn");
        else
            stage.app().frames(1);
    }
}

// The picture and the number sit on the child "Image" of a button. Null when the list has no
// button for that level.
engine::Image* ButtonPicture(YxmpStage& stage, int level) {
    engine::GameObject* face = stage.app().world().find(kList + std::to_string(level) + "/Image");
    return face ? face->getComponent<engine::Image>() : nullptr;
}

TEST(YxmpPassFlowTest, AFreshStoreOpensStageOneAndLocksTheRest) {
    YxmpStage stage;
    EXPECT_EQ(stage.game().NowLevel, 1);
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第1关");
    // Opening the scene already writes the stage to open, before anything has been passed.
    EXPECT_EQ(stage.storedInt("YXMPplay"), 1);
    EXPECT_EQ(stage.events("otherGameClick").back(), "异行谜盘_1");
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/LevelBtn"));
    EXPECT_TRUE(stage.app().active("Canvas/LevelPanel"));
    EXPECT_FALSE(stage.app().active("Canvas/StagePanel"));
    const auto& list = *yxmp::LevelControl::Instance;
    EXPECT_EQ(stage.app().text(kList + "1/Image/Text"), "1");
    EXPECT_EQ(ButtonPicture(stage, 1)->picture, list.NpassImage);
    // Two stages not yet reached, the last real stage, and 61 and 65, which have a button but no
    // stage. All of them look locked and show no number.
    for (int level : {2, 3, 60, 61, 65}) {
        EXPECT_EQ(stage.app().text(kList + std::to_string(level) + "/Image/Text"), "") << level;
        EXPECT_EQ(ButtonPicture(stage, level)->picture, list.LockImage) << level;
    }
    EXPECT_EQ(stage.app().world().find(kList + "66"), nullptr) << "ShowLevel is 65";
    ASSERT_TRUE(stage.app().tap("Canvas/LevelPanel/CloseBtn"));
    EXPECT_TRUE(stage.app().active("Canvas/StagePanel"));
}

TEST(YxmpPassFlowTest, ASlowerPassKeepsTheBestTimeAndTheNextStageOpensNextTime) {
    YxmpStage stage(OneSwipeStages(5, 5));
    ASSERT_NO_FATAL_FAILURE(PassInSeconds(stage, 5, 40.3f));
    EXPECT_EQ(stage.app().text("Canvas/PassPanel/Time/Text"), "用时：40秒");
    EXPECT_EQ(stage.storedInt("YXMPplay"), 6);
    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/ReplayBtn"));
    EXPECT_FALSE(stage.passShown());
    EXPECT_EQ(stage.game().NowLevel, 5);
    // The second pass is slower than the first, 50 against 40, so the panel and the store must now
    // differ.
    ASSERT_NO_FATAL_FAILURE(PassInSeconds(stage, 5, 50));
    EXPECT_EQ(stage.app().text("Canvas/PassPanel/Time/Text"), "用时：50秒") << "the time of this pass is shown";
    EXPECT_EQ(stage.stored("YXMPlevels"), R"({"5":"40"})") << "the better time stays";
    EXPECT_EQ(yxmp::GameStorer::Instance->MaxPass, 5);
    // The sum runs over the best times, and stage 5 is the only one with a time.
    EXPECT_EQ(yxmp::GameStorer::Instance->Times(), 40);

    // Next opens stage 6, the list shows 1..5 passed and 6 next.
    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/NextBtn"));
    EXPECT_EQ(stage.game().NowLevel, 6);
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第6关");
    // Opens the list through the handler that replaces tapping the button; a frame is run before
    // the buttons are examined.
    stage.game().LevelHandle();
    stage.app().frames(1);
    const auto& list = *yxmp::LevelControl::Instance;
    EXPECT_EQ(ButtonPicture(stage, 5)->picture, list.PassImage);
    EXPECT_EQ(ButtonPicture(stage, 6)->picture, list.NpassImage);
    EXPECT_EQ(ButtonPicture(stage, 7)->picture, list.LockImage);
    // Stage 3 has no stored time here. It is open because it lies below the highest stage passed,
    // 5.
    ASSERT_TRUE(stage.app().tap(kList + "3"));
    EXPECT_EQ(stage.game().NowLevel, 3) << "a passed stage plays again";
    EXPECT_TRUE(stage.app().active("Canvas/StagePanel"));
}

TEST(YxmpPassFlowTest, PassingTheLastStageKeepsItAndNextSaysMoreAreComing) {
    StageSetup setup = OneSwipeStages(60, 60);
    setup.settings["YXMPplay"] = 60;
    YxmpStage stage(setup);
    ASSERT_EQ(stage.game().NowLevel, 60);
    ASSERT_NO_FATAL_FAILURE(PassInSeconds(stage, 60, 12));
    CloseAnyAdvert(stage);  // 60 is even: an interstitial first
    // There is no stage 61 to move on to, so the stored stage stays 60 where it would otherwise go
    // up by one.
    EXPECT_EQ(stage.storedInt("YXMPplay"), 60);
    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/NextBtn"));
    EXPECT_EQ(stage.toast(), "正在加紧制作,敬请期待!");
    EXPECT_EQ(stage.game().NowLevel, 60);
}

TEST(YxmpPassFlowTest, LockedButtonsSayWhyTheyAreClosed) {
    StageSetup setup;
    // With stage 1 passed, stage 2 is the next to play and stage 3 the first locked one.
    setup.settings["YXMPlevels"] = R"({"1":"9"})";
    YxmpStage stage(setup);
    stage.game().LevelHandle();
    stage.app().frames(1);
    ASSERT_TRUE(stage.app().tap(kList + "3"));
    EXPECT_EQ(stage.toast(), "关卡未解锁!");
    EXPECT_TRUE(stage.app().active("Canvas/LevelPanel")) << "a locked stage opens nothing";
    auto* scroll = stage.app().world().find("Canvas/LevelPanel/Scroll")->getComponent<engine::ScrollRect>();
    // Button 63 lies far down the list and must be scrolled into view before a tap can reach it.
    // Being past stage 60, it gives another message than a locked stage.
    scroll->setVerticalNormalizedPosition(0);  // the last rows
    stage.app().frames(1);
    ASSERT_TRUE(stage.app().tap(kList + "63"));
    EXPECT_EQ(stage.toast(), "正在加紧制作,敬请期待!");
    // Back to the top, so that button 2 can be tapped again.
    scroll->setVerticalNormalizedPosition(1);
    stage.app().frames(1);
    ASSERT_TRUE(stage.app().tap(kList + "2"));  // next to play
    EXPECT_EQ(stage.game().NowLevel, 2);
}

// AdsLeast 3: stages 1 and 2 bring no advert, 4 brings one (even), 5 none
// (odd); the time line is filled in every time, after the advert when one
// shows.
TEST(YxmpPassFlowTest, FromAdsLeastEvenStagesBringAnInterstitialBeforeTheTimeLine) {
    YxmpStage stage(OneSwipeStages(1, 5));
    auto& network = *stage.app().world().system<platform::BytedanceAdSdk>();
    stage.app().wait(0.5f);  // the networks start and preload
    const struct {
        int level;
        int adverts;
    } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 0}};
    // Stage 3 is the threshold itself and still brings no advert, because it is odd; stage 4 is
    // the first number here to meet both conditions.
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.level));
        // Events pile up over the whole run, so the count before the pass is taken off to leave
        // those of this stage.
        const auto before = stage.events("AdGain").size();
        // The outcome must be scripted before the swipe, since the pass itself brings up the
        // advert.
        if (c.adverts) network.simulation().scriptShow(platform::AdKind::Interstitial, platform::ShowOutcome::Close);
        // Ten seconds per level gives each stage its own time line, so a line left over from the
        // stage before cannot be mistaken for the new one.
        ASSERT_NO_FATAL_FAILURE(PassInSeconds(stage, c.level, 10.0f * static_cast<float>(c.level)));
        const std::string line = "用时：" + std::to_string(10 * c.level) + "秒";
        if (c.adverts) {
            EXPECT_NE(stage.app().text("Canvas/PassPanel/Time/Text"), line) << "the time line waits for the advert";
            CloseAnyAdvert(stage);
            stage.app().frames(2);
        }
        EXPECT_EQ(stage.events("AdGain").size() - before, static_cast<std::size_t>(c.adverts));
        EXPECT_EQ(stage.app().text("Canvas/PassPanel/Time/Text"), line);
    }
}

// After × the passed board stays as passed: moving the piece off and back
// does not pass it again (no second time, no second advert); 查看成绩 brings
// the panel back, and a replay takes moves again.
TEST(YxmpPassFlowTest, AHiddenPassPanelLeavesThePassedBoardStillAndComesBack) {
    YxmpStage stage(OneSwipeStages(4, 4));
    auto& network = *stage.app().world().system<platform::BytedanceAdSdk>();
    stage.app().wait(0.5f);
    network.simulation().scriptShow(platform::AdKind::Interstitial, platform::ShowOutcome::Close);
    const std::string result = "Canvas/StagePanel/ResultBtn";
    EXPECT_FALSE(stage.app().active(result)) << "nothing to look at before a pass";
    ASSERT_NO_FATAL_FAILURE(PassInSeconds(stage, 4, 12));
    CloseAnyAdvert(stage);
    stage.app().frames(2);
    ASSERT_EQ(stage.app().text("Canvas/PassPanel/Time/Text"), "用时：12秒");
    const auto adverts = stage.events("AdGain").size();
    EXPECT_FALSE(stage.app().active(result)) << "the panel is up";

    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/HideBtn"));
    EXPECT_FALSE(stage.passShown());
    EXPECT_TRUE(stage.app().active(result));
    EXPECT_EQ(stage.app().text(result + "/Text"), "查看成绩");
    yxmp::StageControl::Instance->use_time = 3;  // a second pass would be a better time
    network.simulation().scriptShow(platform::AdKind::Interstitial, platform::ShowOutcome::Close);
    stage.swipe({0, 0}, Direction::Right);
    EXPECT_NE(stage.pieceAt({0, 0}), nullptr) << "the passed board takes no moves";
    if (stage.pieceAt({1, 0})) stage.swipe({1, 0}, Direction::Left);  // moved off: back onto the target
    stage.app().wait(0.5f);
    CloseAnyAdvert(stage);
    EXPECT_FALSE(stage.passShown()) << "no second pass";
    EXPECT_EQ(stage.events("AdGain").size(), adverts) << "no second advert";
    EXPECT_EQ(stage.stored("YXMPlevels"), R"({"4":"12"})");

    ASSERT_TRUE(stage.app().tap(result));
    EXPECT_TRUE(stage.passShown());
    EXPECT_FALSE(stage.app().active(result));
    EXPECT_EQ(stage.app().text("Canvas/PassPanel/Time/Text"), "用时：12秒") << "the panel as it was";

    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/ReplayBtn"));
    EXPECT_FALSE(stage.app().active(result));
    stage.swipe({1, 0}, Direction::Left);
    EXPECT_TRUE(stage.passShown()) << "a replayed board takes moves and passes again";
}

TEST(YxmpPassFlowTest, ProgressIsKeptAcrossARestartOnTheSameDataDirectory) {
    testing_support::TempDir data;
    StageSetup setup = OneSwipeStages(1, 2);
    // Both runs use this one directory, which is declared outside the block and so outlives them.
    setup.dataDir = data.path();
    {
        // The block ends the first program before the second is built on the same data.
        YxmpStage stage(setup);
        ASSERT_NO_FATAL_FAILURE(PassInSeconds(stage, 1, 7));
        ASSERT_NO_FATAL_FAILURE(PassInSeconds(stage, 2, 8));
        // Writes the progress out before the program goes away, so the second run finds it.
        stage.app().program().flush();
    }
    YxmpStage again(setup);
    EXPECT_EQ(again.game().NowLevel, 3) << "the scene opens on the stage after the last passed";
    EXPECT_EQ(yxmp::GameStorer::Instance->MaxPass, 2);
    // The best times 7 and 8 summed.
    EXPECT_EQ(yxmp::GameStorer::Instance->Times(), 15);
    again.game().LevelHandle();
    again.app().frames(1);
    EXPECT_EQ(again.app().text(kList + "2/Image/Text"), "2");
    EXPECT_EQ(again.app().text(kList + "3/Image/Text"), "3");
    // Stages 1 and 2 are passed and 3 is next, so 4 is the first button without a number.
    EXPECT_EQ(again.app().text(kList + "4/Image/Text"), "");
}

}  // namespace yxmp_pass_flow_test
