// The saved game: a board left mid-game comes back with its empty cell and
// its clock going on, also after another game's play timer has counted under
// the same "time" + n entry; a damaged or unplayable save is logged, cleared
// and replaced by a fresh deal with the clock at 0.
#include "tests/games/szhrd/support/szhrd_stage.h"
#include "tests/support/log_capture.h"
#include "games/szhrd/timer_controy.h"

#include "engine/backends/headless_backend.h"
#include "engine/store/settings_service.h"

#include <gtest/gtest.h>

namespace szhrd_saved_game_test {

using szhrd::Board;
using szhrd_test::SaveOf;
using szhrd_test::SzhrdStage;

TEST(SzhrdSavedGameTest, ABoardLeftMidGameComesBackWithItsClockGoingOn) {
    SzhrdStage stage;
    stage.start(5);
    Board expected = stage.board();
    for (int p : {24, 19, 18}) {  // the empty cell starts at 25
        ASSERT_TRUE(szhrd::Tap(expected, 5, p));
        stage.tap(p);
    }
    ASSERT_EQ(stage.board(), expected);
    stage.app().wait(2.5f);
    const int time = stage.storedInt("time5");
    ASSERT_GE(time, 2);

    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    stage.app().frames(2);
    ASSERT_EQ(stage.app().world().sceneIndex(), 0);
    stage.app().wait(3);  // the clock does not run while the scene is closed
    ASSERT_TRUE(stage.app().tap("Canvas/HubPanel/Page1/SZHRD"));
    stage.app().frames(2);
    ASSERT_EQ(stage.app().world().sceneIndex(), 2);
    stage.start(5);
    EXPECT_EQ(stage.board(), expected);
    EXPECT_EQ(szhrd::EmptyPosition(stage.board()), 18);
    EXPECT_GE(stage.storedInt("time5"), time);
    EXPECT_LE(stage.storedInt("time5"), time + 1);
    stage.app().wait(2);
    EXPECT_GT(stage.storedInt("time5"), time) << "the clock goes on";
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/Clock/Text"),
              szhrd::TimerControy::TImeConversion(stage.storedInt("time5")));
}

// 摸黑校位 (game 4) keeps its play time in "time4", the entry of the 4 × 4
// clock, and sets it to 0 when a round starts.
TEST(SzhrdSavedGameTest, AnotherGamesPlayTimerLeavesTheClockOfABoardLeftMidGame) {
    szhrd_test::StageSetup setup;
    setup.settings["data4"] = SaveOf(szhrd_test::SoundSave());
    setup.settings["time4"] = 77;  // as an earlier run left it
    SzhrdStage stage(setup);
    auto& app = stage.app();
    stage.start(4);
    app.wait(1.5f);
    const int time = szhrd::TimerControy::nInstace->GetTimer(4);
    ASSERT_GE(time, 78);

    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    app.frames(2);
    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page1/MHXW"));
    app.frames(2);
    ASSERT_EQ(app.world().sceneIndex(), 4);
    ASSERT_TRUE(app.tap("Canvas/StarPanel/bs4Btn"));
    app.frames(2);
    ASSERT_EQ(stage.storedInt("time4"), 0) << "摸黑校位 restarted its count";
    app.pressKey("Escape");
    app.frames(2);
    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page1/SZHRD"));
    app.frames(2);
    stage.start(4);
    EXPECT_EQ(stage.board(), szhrd_test::SoundSave());
    EXPECT_GE(szhrd::TimerControy::nInstace->GetTimer(4), time);
    EXPECT_EQ(app.text("Canvas/StagePanel/Clock/Text"),
              szhrd::TimerControy::TImeConversion(szhrd::TimerControy::nInstace->GetTimer(4)));
}

TEST(SzhrdSavedGameTest, ADamagedSaveIsLoggedClearedAndDealtAfresh) {
    SzhrdStage stage;
    auto& store = stage.app().world().system<engine::SettingsService>()->store();
    const Board good = szhrd_test::SoundSave();
    for (const szhrd_test::DamagedSave& c : szhrd_test::DamagedSaves()) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        store.setString("data4", c.text);
        store.setInt("time4", 77);
        stage.start(4);
        EXPECT_TRUE(log.contains("the saved 4 × 4 game (data4) is refused"));
        const Board board = stage.board();
        EXPECT_EQ(board.back(), szhrd::kEmpty) << "a fresh deal";
        EXPECT_TRUE(szhrd::IsSolvable(board, 4));
        EXPECT_FALSE(szhrd::IsSolved(board));
        EXPECT_EQ(stage.storedString("data4"), "") << "cleared";
        EXPECT_LE(stage.storedInt("time4"), 1) << "the clock starts at 0";
    }
    // A sound save is taken as it is, its clock too.
    testing_support::LogCapture log;
    store.setString("data4", SaveOf(good));
    szhrd::TimerControy::nInstace->SetTimer(4, 77);  // the refused saves left the game's own clock entry
    stage.start(4);
    EXPECT_EQ(stage.board(), good);
    EXPECT_GE(stage.storedInt("time4"), 77);
    EXPECT_FALSE(log.contains("refused"));
}

}  // namespace szhrd_saved_game_test
