// The blind contest: start hides every colour, a peek shows them for 20 s
// more, a wrong submission adds 20 s at once and its toast after the
// interstitial, a submit waits for a running slide, and a seeded deal
// solved blind by the solver's slides as drags is passed and stored.
#include "games/mhxw/board_layout.h"
#include "games/mhxw/game_controy.h"
#include "games/mhxw/mt_panel_control.h"
#include "shell/timer/time_manager.h"
#include "tests/games/mhxw/support/mhxw_stage.h"
#include "tests/support/log_capture.h"
#include "tools/mhxw/solver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mhxw_contest_test {

using mhxw_test::MhxwStage;

bool AllShow(MhxwStage& stage, engine::Color colour) {
    const auto shown = stage.shownColours();
    return !shown.empty() && std::all_of(shown.begin(), shown.end(), [&](engine::Color c) { return c == colour; });
}

bool ShowTrueColours(MhxwStage& stage) {
    const auto shown = stage.shownColours();
    const auto& palette = mhxw::GameControy::nInstace->nLolor;
    const mhxw::Board b = stage.board();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != palette[static_cast<std::size_t>(b.colors[i])]) return false;
    return !shown.empty();
}

TEST(MhxwContestTest, StartHidesTheColoursAndAPeekShowsThemForAPenalty) {
    MhxwStage stage;
    stage.choose("bs6Btn");
    EXPECT_TRUE(stage.app().active("Canvas/mtPanel/mpckImgPanel"));
    EXPECT_FALSE(stage.app().active("Canvas/mtPanel/yxPanel"));
    EXPECT_TRUE(ShowTrueColours(stage)) << "the colours show until start";
    TimeManager::nInstace->StopTime();  // penalties alone move the time here
    stage.setTime(7);

    stage.press("StartBtn");
    EXPECT_TRUE(AllShow(stage, mhxw::GameControy::nInstace->mtColor));
    EXPECT_TRUE(stage.app().active("Canvas/mtPanel/yxPanel"));
    // Blind slides still move the true colours.
    const mhxw::Board before = stage.board();
    stage.play({{2, 3}, mhxw::Direction::右边});
    mhxw::Board moved = before;
    mhxw::ApplySlide(moved, {{2, 3}, mhxw::Direction::右边});
    EXPECT_EQ(stage.board(), moved);
    EXPECT_TRUE(AllShow(stage, mhxw::GameControy::nInstace->mtColor));

    stage.press("CKBtn");
    EXPECT_TRUE(ShowTrueColours(stage));
    EXPECT_EQ(stage.storedTime(), 27);
    EXPECT_EQ(stage.shownTime(), "27秒");
    EXPECT_EQ(stage.toast(), "查看罚时:20秒");
    EXPECT_TRUE(stage.app().active("Canvas/mtPanel/mpckImgPanel")) << "start hides them again";
    stage.press("StartBtn");
    EXPECT_TRUE(AllShow(stage, mhxw::GameControy::nInstace->mtColor));
}

// A contest is pushed blind: while the colours show (before start, and
// again after a peek until start) a swipe moves nothing and says so with
// 旋转拼图's blind-mode toast, so a board solved in plain sight is still
// unsolved when submitted.
TEST(MhxwContestTest, SwipesWhileTheColoursShowAreRefused) {
    mhxw_test::StageSetup setup;
    setup.adsOff = true;
    MhxwStage stage(setup);
    stage.choose("bs4Btn");
    const auto fixture = mhxw_test::OneSlideFromSolved(4);
    stage.setBoard(fixture.board);
    TimeManager::nInstace->StopTime();
    stage.setTime(10);
    for (const char* phase : {"before start", "after a peek"}) {
        SCOPED_TRACE(phase);
        stage.play(fixture.solving);
        EXPECT_EQ(stage.board(), fixture.board) << "nothing slid";
        EXPECT_EQ(stage.toast(), "盲推模式下点击开始盲推后才能操作！");
        EXPECT_EQ(stage.toast(), mhxw::MapControy::kBlindFirst);
        if (std::string(phase) == "before start") {
            stage.press("StartBtn");
            stage.press("TJBtn");  // the board as seen, never pushed: wrong
            EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
            EXPECT_EQ(stage.storedTime(), 30);
            stage.press("CKBtn");
            EXPECT_EQ(stage.storedTime(), 50);
            stage.app().frames(40);  // the penalty toasts go
        }
    }
    // Blind again, the same swipe slides and the submission passes.
    stage.press("StartBtn");
    stage.play(fixture.solving);
    EXPECT_TRUE(mhxw::IsPass(stage.board()));
    stage.press("TJBtn");
    ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
    EXPECT_EQ(stage.overText("timeTxt"), TimeManager::TImeConversion(50));
}

// Blind swipes made in a quick run, and a submit right after them, play in
// order: the board the player remembers is the board judged, so a correct
// push passes with no penalty.
TEST(MhxwContestTest, AQuickRunOfBlindSwipesAndASubmitPlayInOrder) {
    mhxw_test::StageSetup setup;
    setup.adsOff = true;
    MhxwStage stage(setup);
    stage.choose("bs4Btn");
    // Solved, then row 2 slid left twice: two rights solve it.
    mhxw::Board board = mhxw_test::BoardOf({"0000", "1111", "2222", "3333"});
    mhxw::ApplySlide(board, {{0, 2}, mhxw::Direction::下边});
    mhxw::ApplySlide(board, {{1, 1}, mhxw::Direction::左边});
    mhxw::ApplySlide(board, {{1, 1}, mhxw::Direction::左边});
    stage.setBoard(board);
    stage.press("StartBtn");
    TimeManager::nInstace->StopTime();
    stage.setTime(40);
    const mhxw::CanvasPoint a = mhxw::CellScriptPoint(4, {2, 1});
    const mhxw::CanvasPoint b = mhxw::CellScriptPoint(4, {0, 3});
    stage.app().drag({a.x, a.y}, {a.x + 60, a.y}, 0.1f);
    stage.app().drag({a.x, a.y}, {a.x + 60, a.y}, 0.1f);
    stage.app().drag({b.x, b.y}, {b.x, b.y - 60}, 0.1f);  // column 0 up
    stage.press("TJBtn");
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel")) << "the submit waits its turn";
    stage.app().wait(1.2f);
    ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
    EXPECT_EQ(stage.overText("timeTxt"), "40秒") << "no penalty";
    EXPECT_EQ(stage.storedInt("BestScore_4_1"), 40);
}

// The toast comes once the interstitial is over, whether one was shown or
// none could be; the time goes up at once either way.
TEST(MhxwContestTest, AWrongSubmissionAddsTwentySecondsAndToastsAfterTheInterstitial) {
    for (bool adsOff : {false, true}) {
        SCOPED_TRACE(adsOff ? "no advert can be shown" : "an interstitial is shown");
        mhxw_test::StageSetup setup;
        setup.adsOff = adsOff;
        MhxwStage stage(setup);
        stage.choose("bs4Btn");
        stage.app().wait(0.5f);  // the networks load
        TimeManager::nInstace->StopTime();
        stage.setTime(30);
        stage.press("StartBtn");
        stage.press("TJBtn");
        EXPECT_EQ(stage.storedTime(), 50);
        EXPECT_EQ(stage.shownTime(), "50秒");
        EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
        if (!adsOff) {
            ASSERT_TRUE(stage.app().world().find("AdOverlay")) << "the interstitial shows";
            EXPECT_EQ(stage.toast(), "");
            stage.closeAdverts();
        }
        EXPECT_EQ(stage.toast(), mhxw::MTPanelControl::WrongText());
        EXPECT_EQ(stage.toast(), "答案错误,罚时:20秒");
    }
}

// The interstitial of a wrong submission covers the board: the contest clock
// waits for it, so the submission costs its 20 seconds and no more, and runs
// on once the advert is closed.
TEST(MhxwContestTest, TheClockWaitsWhileTheInterstitialOfAWrongSubmissionShows) {
    MhxwStage stage;
    stage.choose("bs4Btn");
    stage.app().wait(0.5f);  // the networks load
    stage.press("StartBtn");
    stage.setTime(30);
    stage.press("TJBtn");
    ASSERT_TRUE(stage.app().world().find("AdOverlay")) << "the interstitial shows";
    const int charged = stage.storedTime();
    EXPECT_GE(charged, 50);
    EXPECT_LE(charged, 51);  // a second may have ticked on the way
    stage.app().wait(4);     // the player takes a while to close it
    EXPECT_EQ(stage.storedTime(), charged);
    stage.closeAdverts();
    EXPECT_EQ(stage.storedTime(), charged);
    stage.app().wait(2.2f);
    EXPECT_GE(stage.storedTime(), charged + 2) << "the clock runs again";
    EXPECT_LE(stage.storedTime(), charged + 3);
}

TEST(MhxwContestTest, ThreePeeksAndAWrongSubmissionAddEightySeconds) {
    mhxw_test::StageSetup setup;
    setup.adsOff = true;
    MhxwStage stage(setup);
    stage.choose("bs8Btn");
    TimeManager::nInstace->StopTime();
    stage.setTime(5);
    for (int peek = 0; peek < 3; ++peek) {
        stage.press("StartBtn");
        stage.press("CKBtn");
    }
    stage.press("StartBtn");
    stage.press("TJBtn");
    EXPECT_EQ(stage.storedTime(), 85);
    EXPECT_EQ(stage.shownTime(), "1 分 25 秒");
}

// The submit comes while the solving slide runs: it waits for the slide's
// end (mid-slide a row lies in no cell and would read as wrong).
TEST(MhxwContestTest, ASubmitDuringASlideWaitsForItsEnd) {
    MhxwStage stage;
    stage.choose("bs4Btn");
    const auto fixture = mhxw_test::OneSlideFromSolved(4);
    stage.setBoard(fixture.board);
    stage.press("StartBtn");
    TimeManager::nInstace->StopTime();
    stage.setTime(40);
    const mhxw::CanvasPoint from = mhxw::CellScriptPoint(4, fixture.solving.tile);
    stage.app().drag({from.x, from.y}, {from.x, from.y - 60}, 0.1f);
    ASSERT_TRUE(stage.map()->sliding());
    stage.press("TJBtn");
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
    stage.app().wait(0.4f);
    ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
    EXPECT_EQ(stage.overText("timeTxt"), "40秒") << "no penalty";
    EXPECT_TRUE(stage.map()->isOver);

    // One pass a board: a further submit or peek does nothing.
    const int asked = stage.advertRequests();
    stage.closeAdverts();
    stage.setTime(0);
    auto* blind = mhxw::GameControy::nInstace->mtPanel.get();
    blind->TJClick();
    blind->CKClick();
    stage.app().frames(2);
    EXPECT_EQ(stage.overText("timeTxt"), "40秒");
    EXPECT_EQ(stage.storedTime(), 0);
    EXPECT_EQ(stage.advertRequests(), asked);
}

// A new board while a slide runs: the old board and its slide go together,
// and nothing of it lands in the new board's cells.
TEST(MhxwContestTest, ABoardReplacedMidSlideTakesItsSlideAlong) {
    MhxwStage stage;
    stage.choose("bs4Btn");
    stage.press("StartBtn");
    const mhxw::CanvasPoint from = mhxw::CellScriptPoint(4, {1, 1});
    stage.app().drag({from.x, from.y}, {from.x - 60, from.y}, 0.1f);
    stage.app().drag({from.x, from.y}, {from.x, from.y - 60}, 0.1f);  // waits behind the first
    ASSERT_TRUE(stage.map()->sliding());
    ASSERT_EQ(stage.map()->waitingSwipes(), 1u);
    mhxw::MapControy* old = stage.map();
    testing_support::LogCapture log;
    mhxw::GameControy::nInstace->ReturnClick();
    stage.choose("bs4Btn");
    ASSERT_NE(stage.map(), old);
    stage.app().wait(0.5f);
    EXPECT_EQ(stage.app().world().find("Canvas/mapParent")->childCount(), 1u);
    EXPECT_TRUE(mhxw::IsDeal(stage.board()));
    EXPECT_FALSE(stage.map()->sliding());
    EXPECT_TRUE(log.at(spdlog::level::err).empty());
}

TEST(MhxwContestTest, ASeededDealSolvedBlindIsPassedTimedAndStored) {
    mhxw_test::StageSetup setup;
    setup.adsOff = true;
    MhxwStage stage(setup);
    stage.choose("bs4Btn");
    const mhxw::Board deal = stage.board();
    ASSERT_TRUE(mhxw::IsDeal(deal));
    const auto slides = mhxw_tools::Solve(deal);
    ASSERT_TRUE(slides);
    stage.press("StartBtn");
    for (const mhxw::Slide& s : *slides) stage.play(s);
    ASSERT_TRUE(mhxw::IsPass(stage.board()));
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));
    const int time = stage.storedTime();
    ASSERT_GT(time, 0);
    const int asked = stage.advertRequests();
    stage.press("TJBtn");
    EXPECT_EQ(stage.advertRequests(), asked + 2) << "a contest pass asks for an interstitial twice";
    ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
    EXPECT_EQ(stage.overText("titlTxt"), "4*4 格子 盲推");
    EXPECT_EQ(stage.overText("timeTxt"), TimeManager::TImeConversion(time));
    EXPECT_EQ(stage.storedTime(), 0);
    EXPECT_FALSE(TimeManager::nInstace->isStar) << "the clock stopped";
    EXPECT_EQ(stage.storedInt("BestScore_4_1"), time);
    EXPECT_EQ(stage.storedInt("MaxLeve4"), 1);
}

}  // namespace mhxw_contest_test
