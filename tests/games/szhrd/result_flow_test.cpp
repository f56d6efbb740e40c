// Solving a board: a seeded 3 × 3 deal played with the solver's taps shows
// the result panel, clears the clock and the save, keeps the best time and
// the records under "2", asks for an advert, and submits the best time stored
// with this game to the real leaderboard server: (3, b) from the first solve
// on, a slower one sending the best it kept. Next on 8 × 8 stays 8 × 8;
// Restart clears time and save.
#include "games/szhrd/game_over_controy.h"
#include "games/szhrd/timer_controy.h"
#include "tests/games/szhrd/support/szhrd_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"
#include "tools/szhrd/seeded_deal.h"
#include "tools/szhrd/solver.h"

#include "engine/store/settings_service.h"

#include <gtest/gtest.h>

namespace szhrd_result_flow_test {

using szhrd::TimerControy;
using szhrd_test::SzhrdStage;

// Plays the solver's shortest taps on the 3 × 3 board in play.
void SolveThreeByThree(SzhrdStage& stage) {
    const auto taps = szhrd_tools::SolveShortest(stage.board());
    ASSERT_TRUE(taps);
    for (int p : *taps) stage.tap(p);
    ASSERT_TRUE(szhrd::IsSolved(stage.board()));
    stage.closeAdvert();
}

int AdvertRequests(SzhrdStage& stage) { return static_cast<int>(stage.events("AdGain").size()); }

TEST(SzhrdResultFlowTest, ASolvedBoardShowsTheResultStoresTheRecordsAndSubmitsTheBest) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    szhrd_test::StageSetup setup;
    setup.server = server.url();
    SzhrdStage stage(setup);
    testing_support::WaitForRequests(stage.app());

    constexpr std::uint64_t kSeed = 20260611;
    stage.app().world().random().reseed(kSeed);
    stage.start(3);
    EXPECT_EQ(stage.board(), szhrd_tools::SeededDeal(3, kSeed)) << "szhrd-solve --size 3 --seed N deals this board";
    EXPECT_EQ(stage.events("otherGameClick").back(), "数值华容道_3");
    stage.app().wait(3.2f);
    const int adverts = AdvertRequests(stage);
    ASSERT_NO_FATAL_FAILURE(SolveThreeByThree(stage));

    const int first = stage.storedInt("minTime3");
    EXPECT_GE(first, 3);
    EXPECT_TRUE(stage.app().active("Canvas/GameOver/Panel"));
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Panel/GZText"), "格子：3 * 3");
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Panel/DicTime"), "当局耗时:  " + TimerControy::TImeConversion(first));
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Panel/GoodTime"), "最快耗时:  " + TimerControy::TImeConversion(first));
    EXPECT_EQ(stage.storedInt("time3"), 0);
    EXPECT_EQ(stage.storedString("data3"), "");
    EXPECT_EQ(stage.storedInt("MaxLeve2"), 1);
    EXPECT_EQ(stage.storedInt("BestScore_2_1"), first);
    EXPECT_EQ(AdvertRequests(stage), adverts + 1);
    stage.app().wait(2);
    EXPECT_EQ(stage.storedInt("time3"), 0) << "the clock stopped";

    // The first solve of the size is ranked at once: the only player.
    testing_support::WaitForRequests(stage.app());
    EXPECT_TRUE(testing_support::DeviceRanked(stage.app(), server, 2, 1));

    // Others around the first time; a second, slower solve submits the kept
    // best (3, first): only (4, 1000) and (3, first − 1) rank above it, while
    // its own time would rank below (3, first + 1).
    ASSERT_TRUE(server.seedResults(2, {{"better-a", 4, 1000}, {"better-b", 3, first - 1},
                                       {"worse-a", 3, first + 1}, {"worse-b", 2, 1}}))
        << server.log();
    stage.press("Canvas/GameOver/Panel/ReplayBtn");
    EXPECT_FALSE(stage.app().active("Canvas/GameOver/Panel"));
    EXPECT_EQ(stage.game().gzNumber, 3);
    stage.app().wait(static_cast<float>(first) + 3);
    ASSERT_NO_FATAL_FAILURE(SolveThreeByThree(stage));
    EXPECT_EQ(stage.storedInt("minTime3"), first) << "the slower time is not the best";
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Panel/GoodTime"), "最快耗时:  " + TimerControy::TImeConversion(first));
    EXPECT_GT(szhrd::GameOverControy::nInstace->dicTime, first + 1);
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Panel/DicTime"),
              "当局耗时:  " + TimerControy::TImeConversion(szhrd::GameOverControy::nInstace->dicTime));
    EXPECT_TRUE(testing_support::DeviceRanked(stage.app(), server, 2, 3));
}

TEST(SzhrdResultFlowTest, NextOnTheLargestBoardStaysThereAndRestartClearsTimeAndSave) {
    SzhrdStage stage;
    auto& store = stage.app().world().system<engine::SettingsService>()->store();
    store.setString("data8", szhrd_test::SaveOf(szhrd_test::BoardWithEmptyAt(8, 63)));
    store.setInt("time8", 30);
    stage.start(8);
    stage.tap(64);  // the last tile home, within a second of the start
    stage.closeAdvert();
    ASSERT_TRUE(stage.app().active("Canvas/GameOver/Panel"));
    // This board's own time, not what the label showed before it started.
    const int time = szhrd::GameOverControy::nInstace->dicTime;
    EXPECT_TRUE(time == 30 || time == 31) << time;
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Panel/DicTime"), "当局耗时:  " + TimerControy::TImeConversion(time));
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Panel/GZText"), "格子：8 * 8");
    EXPECT_EQ(stage.storedInt("MaxLeve2"), 6);
    stage.press("Canvas/GameOver/Panel/NextBtn");
    EXPECT_EQ(stage.game().gzNumber, 8);
    EXPECT_TRUE(stage.app().active("Canvas/StagePanel/GZPanel/Panel8"));
    EXPECT_FALSE(szhrd::IsSolved(stage.board()));

    stage.tap(56);  // the empty cell starts at 64
    stage.app().wait(1.5f);
    ASSERT_NE(stage.storedString("data8"), "");
    ASSERT_GT(stage.storedInt("time8"), 0);
    const szhrd::Board before = stage.board();
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/RestartBtn"));
    EXPECT_EQ(stage.storedInt("time8"), 0);
    EXPECT_EQ(stage.storedString("data8"), "");
    EXPECT_EQ(stage.game().gzNumber, 8);
    EXPECT_NE(stage.board(), before) << "a fresh deal";
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/Clock/Text"), "0秒");
}

}  // namespace szhrd_result_flow_test
