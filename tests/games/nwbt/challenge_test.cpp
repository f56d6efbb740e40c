// The challenge across its scene reloads: three puzzles on one clock, 30
// seconds for each wrong submission, the panel between puzzles, and after
// the third right answer the records and the submission to the real
// leaderboard server; a new puzzle after the end continues the clock.
#include "shell/rank/rank_control.h"
#include "shell/timer/time_manager.h"
#include "tests/games/nwbt/support/nwbt_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

namespace nwbt_challenge_test {

using nwbt_test::NwbtStage;

// The clock at exactly `seconds`, with no fraction gathered towards the next.
void SetClock(NwbtStage& stage, int seconds) {
    stage.setTime(seconds);
    TimeManager::nInstace->mTimeJud = 0;
}

TEST(NwbtChallengeTest, ThreePuzzlesOnOneClockWithPenaltiesThenRecordsAndTheLeaderboard) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    // (1, 90) is better than the player's (1, 100) to come, (1, 120) worse.
    ASSERT_TRUE(server.seedResults(1, {{"better", 1, 90}, {"worse", 1, 120}})) << server.log();

    nwbt_test::StageSetup setup;
    setup.server = server.url();
    NwbtStage stage(setup);
    auto& app = stage.app();
    testing_support::WaitForRequests(app);
    stage.choose("ChallengeBtn");
    EXPECT_TRUE(app.active("Canvas/TopBar/TZPanel"));
    EXPECT_EQ(app.text("Canvas/TopBar/TZPanel/ProgressText/Text"), "1/3");
    EXPECT_EQ(stage.time(), 0);
    EXPECT_FALSE(app.active("Canvas/Controls/PlayBtn")) << "no fresh first puzzle (and clock) mid-challenge";

    // A wrong answer at 45 s costs 30 s; the puzzle stays with its answers.
    SetClock(stage, 45);
    stage.answerAll(false);
    const auto answers = stage.map().xz_opts;
    stage.submit();
    EXPECT_EQ(stage.takePrompt(), "处罚 / 答案错误,\n罚时：30 秒");
    EXPECT_EQ(stage.time(), 75);
    EXPECT_EQ(app.text("Canvas/TopBar/Time/Text"), TimeManager::TImeConversion(75));
    EXPECT_EQ(stage.map().xz_opts, answers);
    EXPECT_FALSE(app.active("Canvas/OverPanel"));

    // Puzzles 1 and 2 right: the panel between puzzles, then the next one
    // after the scene reloads, on the same clock.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        stage.answerAll(true);
        const int t = stage.time();
        stage.submit();
        ASSERT_TRUE(app.active("Canvas/GGPanel"));
        EXPECT_EQ(app.text("Canvas/GGPanel/HS/Text"), TimeManager::TImeConversion(t));
        EXPECT_EQ(app.text("Canvas/GGPanel/JD/Text"), std::to_string(k) + "/3");
        EXPECT_FALSE(app.active("Canvas/OverPanel"));
        ASSERT_TRUE(app.tap("Canvas/GGPanel/NextBtn"));
        app.frames(2);
        EXPECT_EQ(app.world().sceneIndex(), 1);
        EXPECT_FALSE(app.active("Canvas/StartPanel"));
        EXPECT_FALSE(app.active("Canvas/GGPanel"));
        EXPECT_EQ(NWBT::NWBTData::dicFieldNumber, k + 1);
        EXPECT_EQ(app.text("Canvas/TopBar/TZPanel/ProgressText/Text"), std::to_string(k + 1) + "/3");
        EXPECT_GE(stage.time(), t) << "the clock is not reset";
        EXPECT_EQ(stage.holes().size(), 2u);
    }

    // The third right answer ends the challenge at 100 s.
    stage.answerAll(true);
    SetClock(stage, 100);
    stage.submit();
    ASSERT_TRUE(app.active("Canvas/OverPanel"));
    EXPECT_EQ(app.text("Canvas/OverPanel/title"), "正确");
    EXPECT_EQ(app.text("Canvas/OverPanel/Time/Text"), TimeManager::TImeConversion(100));
    EXPECT_EQ(stage.storedInt("MaxLeve1"), 1);
    EXPECT_EQ(stage.storedInt("BestScore_1_1"), 100);
    EXPECT_EQ(stage.storedInt("女娲补天OptimalTime1"), 100);
    app.waitForServer([&] { return !app.text("Canvas/OverPanel/PMText").empty(); });
    EXPECT_EQ(app.text("Canvas/OverPanel/PMText"), "全国:第 2名");
    EXPECT_EQ(RankControl::Instance->Get(1).country_rank, 2);
    app.wait(1.5f);
    EXPECT_EQ(stage.time(), 100) << "the clock stopped";

    // 再来一题 after the end: still the challenge's last puzzle, on its clock.
    ASSERT_TRUE(app.tap("Canvas/OverPanel/NextBtn"));
    EXPECT_EQ(NWBT::NWBTData::nPattern, NWBT::NWBTData::Pattern::挑战);
    EXPECT_EQ(NWBT::NWBTData::dicFieldNumber, 3);
    EXPECT_EQ(app.text("Canvas/TopBar/TZPanel/ProgressText/Text"), "3/3");
    EXPECT_EQ(stage.time(), 100);
    app.wait(1.2f);
    stage.answerAll(true);
    stage.submit();
    const int continued = stage.time();
    EXPECT_GT(continued, 100);
    ASSERT_TRUE(app.active("Canvas/OverPanel"));
    EXPECT_EQ(app.text("Canvas/OverPanel/Time/Text"), TimeManager::TImeConversion(continued));
    EXPECT_EQ(stage.storedInt("BestScore_1_1"), 100) << "the better time stays";
    EXPECT_EQ(stage.storedInt("女娲补天OptimalTime1"), 100);
}

}  // namespace nwbt_challenge_test
