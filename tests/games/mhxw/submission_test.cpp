// Contest results on the real leaderboard server: each contest stores the
// better time and sends the best stored with it, (n, best), or (0, 0) while
// that is under 3 s, and shows the rank the server answers.
#include "games/mhxw/game_controy.h"
#include "platform/device_id.h"
#include "shell/timer/time_manager.h"
#include "tests/games/mhxw/support/mhxw_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

namespace mhxw_submission_test {

using mhxw_test::MhxwStage;

// A frame, frames until no request is in flight (the server answers on
// loopback), and one more for the answers to be taken in.
void Settle(MhxwStage& stage) {
    stage.app().frames(1);
    testing_support::WaitForRequests(stage.app());
    stage.app().frames(1);
}

// A contest on `button`, passed with the play time at `seconds`.
void PassContest(MhxwStage& stage, const std::string& button, int n, int seconds) {
    mhxw::GameControy::nInstace->ReturnClick();
    stage.choose(button);
    const auto fixture = mhxw_test::OneSlideFromSolved(n);
    stage.setBoard(fixture.board);
    stage.press("StartBtn");
    stage.play(fixture.solving);
    TimeManager::nInstace->StopTime();
    stage.setTime(seconds);
    stage.press("TJBtn");
    ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
    Settle(stage);
    stage.closeAdverts();
}

// The server holds (8, 200), (8, 275) and (8, 400) of others. Stored bests
// of 1 s (4 × 4) and 2 s (6 × 6) stay the best and count as none: those
// contests send zeros, which the server does not rank; had they sent (4, 1)
// or (6, 2) the device would rank 4th. The first 8 × 8 contest sends
// (8, 300), third behind 200 and 275, the second (8, 250), second.
TEST(MhxwSubmissionTest, EachContestSendsTheBestTimeStoredWithIt) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    ASSERT_TRUE(server.seedResults(4, {{"fast", 8, 200}, {"middle", 8, 275}, {"slow", 8, 400}})) << server.log();

    mhxw_test::StageSetup setup;
    setup.server = server.url();
    setup.adsOff = true;
    setup.settings = {{"BestScore_4_1", 1}, {"BestScore_4_2", 2}};
    MhxwStage stage(setup);
    Settle(stage);  // the start-up queries

    struct Case {
        const char* button;
        int n;
        int seconds;
        const char* rankLine;
        const char* bestKey;
        int best;
    };
    const Case cases[] = {
        {"bs4Btn", 4, 100, "暂无排名", "BestScore_4_1", 1},
        {"bs6Btn", 6, 100, "暂无排名", "BestScore_4_2", 2},
        {"bs8Btn", 8, 300, "全国:第 3名", "BestScore_4_3", 300},
        {"bs8Btn", 8, 250, "全国:第 2名", "BestScore_4_3", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " in " + std::to_string(c.seconds) + " s");
        ASSERT_NO_FATAL_FAILURE(PassContest(stage, c.button, c.n, c.seconds));
        EXPECT_EQ(stage.overText("titlTxt"), std::to_string(c.n) + "*" + std::to_string(c.n) + " 格子 盲推");
        EXPECT_EQ(stage.overText("phTxt"), c.rankLine);
        EXPECT_EQ(stage.storedInt(c.bestKey), c.best);
    }
    EXPECT_EQ(stage.storedInt("MaxLeve4"), 3);
    const std::string rank = server.rankOf(4, platform::DeviceId::Get());
    EXPECT_NE(rank.find("\"country\":2"), std::string::npos) << rank;
}

}  // namespace mhxw_submission_test
