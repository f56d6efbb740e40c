// Submitting outside the challenge: an unfinished board only prompts; a right
// or a wrong one ends the puzzle with an interstitial and the result panel;
// its buttons start a new puzzle or go back to the mode choice.
#include "shell/timer/time_manager.h"
#include "tests/games/nwbt/support/nwbt_stage.h"

#include <gtest/gtest.h>

namespace nwbt_submit_test {

using nwbt_test::NwbtStage;
using nwbt_test::StageSetup;

TEST(NwbtSubmitTest, AnUnfinishedBoardOnlyPrompts) {
    NwbtStage stage;
    stage.choose("DifficultyBtn");
    const auto proof = stage.proof();
    // One right answer on a board with two holes, so the submit is turned down for the hole left
    // empty and not for a wrong tile.
    stage.answer(stage.holes()[0], proof.answers.at(stage.holes()[0]));
    stage.app().wait(1.2f);
    // Read after more than a second of play, so the value is above zero and a submit that reset
    // the clock would show.
    const int before = stage.time();
    stage.submit();
    EXPECT_EQ(stage.takePrompt(), "提示 / 还未完成作答，请完成灰色空缺部分答案再提交!");
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
    EXPECT_EQ(stage.app().world().find("AdOverlay"), nullptr);
    EXPECT_EQ(stage.time(), before);
    // The clock reads in whole seconds; 1.2 s crosses at least one of them wherever the count
    // stood.
    stage.app().wait(1.2f);
    EXPECT_GT(stage.time(), before) << "the clock runs on";
}

TEST(NwbtSubmitTest, RightAndWrongOutsideTheChallengeEndThePuzzle) {
    struct Case {
        const char* mode;
        bool right;
        const char* title;
        const char* ranking;
    };
    // Both modes with both outcomes: the title and the ranking line follow the outcome alone, not
    // the mode.
    const Case cases[] = {
        {"SimpleBtn", true, "正确", "挑战赛 才能排名!"},
        {"DifficultyBtn", true, "正确", "挑战赛 才能排名!"},
        {"SimpleBtn", false, "失败", "绿色空缺里是正确答案"},
        {"DifficultyBtn", false, "失败", "绿色空缺里是正确答案"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.right ? " right" : " wrong"));
        StageSetup setup;
        // Must be set before the stage is built from the setup; the AdOverlay check below depends
        // on it.
        setup.adsOff = false;
        NwbtStage stage(setup);
        stage.app().wait(0.2f);  // the interstitial loads
        stage.choose(c.mode);
        stage.app().wait(2.1f);
        stage.answerAll(c.right);
        stage.submit();
        // Taken right after the submit and used twice: the panel must show this very time, and the
        // clock must still read it 1.5 s later.
        const int t = stage.time();
        EXPECT_GE(t, 2);
        // A full board, even a wrong one, goes straight to the result without the unfinished
        // prompt.
        EXPECT_EQ(stage.takePrompt(), "");
        EXPECT_TRUE(stage.app().active("Canvas/OverPanel"));
        EXPECT_EQ(stage.app().text("Canvas/OverPanel/title"), c.title);
        EXPECT_EQ(stage.app().text("Canvas/OverPanel/PMText"), c.ranking);
        EXPECT_EQ(stage.app().text("Canvas/OverPanel/Time/Text"), TimeManager::TImeConversion(t));
        EXPECT_NE(stage.app().world().find("AdOverlay"), nullptr) << "an interstitial";
        EXPECT_EQ(stage.storedInt("MaxLeve1"), 0) << "records only for the challenge";
        stage.app().wait(1.5f);
        EXPECT_EQ(stage.time(), t) << "the clock stopped";
    }
}

TEST(NwbtSubmitTest, TheResultPanelStartsANewPuzzleOrGoesBackToTheModes) {
    NwbtStage stage;
    stage.choose("DifficultyBtn");
    stage.answerAll(true);
    stage.submit();
    // A copy, not a reference: the next puzzle replaces the stage's maps, and a reference would
    // then be compared with itself.
    const auto before = stage.data().StageData.maps;
    stage.app().wait(1.1f);
    EXPECT_TRUE(stage.app().active("Canvas/Controls/PlayBtn"));
    ASSERT_TRUE(stage.app().tap("Canvas/OverPanel/NextBtn"));  // 再来一题
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
    EXPECT_NE(stage.data().StageData.maps, before);
    EXPECT_EQ(NWBT::NWBTData::nPattern, NWBT::NWBTData::Pattern::困难);
    EXPECT_EQ(stage.time(), 0) << "a fresh clock outside the challenge";
    // Answers are kept by hole number, so any left over could count as answers on the new board.
    EXPECT_TRUE(stage.map().xz_opts.empty());

    // Wrong this time, so the way back to the modes is tried after a failure, as the new puzzle
    // was after a success.
    stage.answerAll(false);
    stage.submit();
    ASSERT_TRUE(stage.app().tap("Canvas/OverPanel/ReplayBtn"));  // 选择模式
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
    EXPECT_TRUE(stage.app().active("Canvas/StartPanel"));
    // A different mode from the first round, so a 困难 left over from it would fail the check.
    stage.choose("SimpleBtn");
    EXPECT_EQ(NWBT::NWBTData::nPattern, NWBT::NWBTData::Pattern::简单);
}

}  // namespace nwbt_submit_test
