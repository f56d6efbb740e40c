// The rank a player is shown after a result is the rank of that result: the
// submission carries the best time stored with it, so the hub's line (and
// 摸黑校位's result panel) follow every solve, the first one included. Each
// game plays its table of results against the real leaderboard server, with
// other players seeded around them.
#include "games/mhxw/game_controy.h"
#include "games/szhrd/timer_controy.h"
#include "shell/timer/time_manager.h"
#include "tests/games/mhxw/support/mhxw_stage.h"
#include "tests/games/szhrd/support/szhrd_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"
#include "tools/szhrd/solver.h"

#include <gtest/gtest.h>

namespace rank_lines_after_solve_test {

using testing_support::TestApp;

// A result and the line that must follow it.
struct Result {
    int seconds;
    const char* line;
};

class RankLinesAfterSolve : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(server.port(), 0) << server.log(); }

    // Steps until the answers are in, then home to the hub to read the card's line.
    std::string hubLine(TestApp& app, const std::string& home, const std::string& card) {
        app.frames(1);
        testing_support::WaitForRequests(app);
        app.frames(1);
        if (!app.tap(home)) return "<no home button>";
        app.frames(3);
        testing_support::WaitForRequests(app);
        app.frames(1);
        return app.text("Canvas/HubPanel/Page1/" + card + "/RankText");
    }

    static bool onHub(TestApp& app) {
        engine::GameObject* hub = app.world().find("Canvas/HubPanel");
        return hub && hub->activeInHierarchy();
    }

    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server{serverDir.path()};
};

// 数值华容道 3 × 3 in 26 s, then in 18 s, among players at 10 s and 20 s.
TEST_F(RankLinesAfterSolve, SlidingNumbersShowsTheRankOfEachNewBest) {
    ASSERT_TRUE(server.seedResults(2, {{"fast", 3, 10}, {"middle", 3, 20}})) << server.log();
    szhrd_test::StageSetup setup;
    setup.server = server.url();
    szhrd_test::SzhrdStage stage(setup);
    testing_support::WaitForRequests(stage.app());

    const Result results[] = {{26, "全国:第 3名"}, {18, "全国:第 2名"}, {30, "全国:第 2名"}};  // a slower one keeps the best
    for (const Result& r : results) {
        SCOPED_TRACE(std::to_string(r.seconds) + " s");
        if (onHub(stage.app())) {
            ASSERT_TRUE(stage.app().tap("Canvas/HubPanel/Page1/SZHRD"));
        }
        stage.app().frames(3);
        stage.start(3);
        const auto taps = szhrd_tools::SolveShortest(stage.board());
        ASSERT_TRUE(taps && !taps->empty());
        for (std::size_t i = 0; i + 1 < taps->size(); ++i) stage.tap((*taps)[i]);
        szhrd::TimerControy::nInstace->SetTimer(3, r.seconds);  // the clock as the last tap solves
        stage.tap(taps->back());
        ASSERT_TRUE(stage.app().active("Canvas/GameOver/Panel"));
        stage.closeAdvert();
        EXPECT_EQ(hubLine(stage.app(), "Canvas/GameOver/Panel/HomeBtn", "SZHRD"), r.line);
    }
}

// 摸黑校位's 8 × 8 contest in 300 s, then in 250 s, among players at 200 s
// and 275 s: the result panel and the hub show the same rank.
TEST_F(RankLinesAfterSolve, BlindContestShowsTheRankOfEachNewBest) {
    ASSERT_TRUE(server.seedResults(4, {{"fast", 8, 200}, {"middle", 8, 275}})) << server.log();
    mhxw_test::StageSetup setup;
    setup.server = server.url();
    setup.adsOff = true;
    mhxw_test::MhxwStage stage(setup);
    testing_support::WaitForRequests(stage.app());

    const Result results[] = {{300, "全国:第 3名"}, {250, "全国:第 2名"}};
    for (const Result& r : results) {
        SCOPED_TRACE(std::to_string(r.seconds) + " s");
        if (onHub(stage.app())) {
            ASSERT_TRUE(stage.app().tap("Canvas/HubPanel/Page1/MHXW"));
        }
        stage.app().frames(3);
        stage.choose("bs8Btn");
        const auto fixture = mhxw_test::OneSlideFromSolved(8);
        stage.setBoard(fixture.board);
        stage.press("StartBtn");
        stage.play(fixture.solving);
        TimeManager::nInstace->StopTime();
        stage.setTime(r.seconds);
        stage.press("TJBtn");
        ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
        stage.app().frames(1);
        testing_support::WaitForRequests(stage.app());
        stage.app().frames(1);
        EXPECT_EQ(stage.overText("phTxt"), r.line);
        stage.closeAdverts();
        EXPECT_EQ(hubLine(stage.app(), "Canvas/OverPanel/HomeBtn", "MHXW"), r.line);
    }
}

}  // namespace rank_lines_after_solve_test
