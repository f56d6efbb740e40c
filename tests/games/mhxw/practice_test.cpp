// Practice: the slide that solves the board passes it at once ("测试间",
// "盲推才会计入排行", nothing stored, the clock stopped and zeroed), one pass
// a board; a contest board passes only when it is submitted.
#include "games/mhxw/game_controy.h"
#include "shell/timer/time_manager.h"
#include "tests/games/mhxw/support/mhxw_stage.h"

#include <gtest/gtest.h>

namespace mhxw_practice_test {

using mhxw_test::MhxwStage;

TEST(MhxwPracticeTest, TheSolvingSlidePassesAtOnceAndStoresNothing) {
    struct Case {
        const char* button;
        int n;
    };
    for (const Case c : {Case{"sl4Btn", 4}, Case{"sl6Btn", 6}}) {
        SCOPED_TRACE(c.button);
        mhxw_test::StageSetup setup;
        setup.settings = {{"BestScore_4_1", 77}, {"BestScore_4_2", 88}};
        MhxwStage stage(setup);
        stage.choose(c.button);
        EXPECT_TRUE(stage.app().active("Canvas/csPanel"));
        EXPECT_FALSE(stage.app().active("Canvas/mtPanel"));
        const auto fixture = mhxw_test::OneSlideFromSolved(c.n);
        stage.setBoard(fixture.board);
        TimeManager::nInstace->StopTime();  // the time shown is the one set here
        stage.setTime(125);
        const int asked = stage.advertRequests();
        stage.play(fixture.solving);
        ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
        EXPECT_EQ(stage.overText("titlTxt"), "测试间");
        EXPECT_EQ(stage.overText("phTxt"), "盲推才会计入排行");
        EXPECT_EQ(stage.overText("timeTxt"), "2 分 5 秒");
        EXPECT_EQ(stage.storedTime(), 0) << "the clock is zeroed";
        EXPECT_EQ(stage.advertRequests(), asked + 1) << "one interstitial";
        EXPECT_EQ(stage.storedInt("BestScore_4_1"), 77);
        EXPECT_EQ(stage.storedInt("BestScore_4_2"), 88);
        EXPECT_EQ(stage.storedInt("MaxLeve4"), 0);

        // One pass a board: it takes no more slides, so nothing passes again.
        stage.closeAdverts();
        const mhxw::Board passed = stage.board();
        stage.app().world().find("Canvas/OverPanel")->setActive(false);  // as if it were out of the way
        stage.play({{1, 0}, mhxw::Direction::下边});
        stage.play({{1, 0}, mhxw::Direction::上边});
        EXPECT_EQ(stage.board(), passed);
        EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
        EXPECT_EQ(stage.advertRequests(), asked + 1);
    }
}

TEST(MhxwPracticeTest, AContestBoardPassesOnlyWhenSubmitted) {
    MhxwStage stage;
    stage.choose("bs4Btn");
    EXPECT_FALSE(stage.app().active("Canvas/csPanel"));
    const auto fixture = mhxw_test::OneSlideFromSolved(4);
    stage.setBoard(fixture.board);
    stage.press("StartBtn");
    stage.play(fixture.solving);
    EXPECT_TRUE(stage.map()->IsPass());
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel")) << "solved, not submitted";
    stage.press("TJBtn");
    ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
    EXPECT_EQ(stage.overText("titlTxt"), "4*4 格子 盲推");
}

}  // namespace mhxw_practice_test
