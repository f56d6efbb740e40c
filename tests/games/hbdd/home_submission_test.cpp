// The home button: the game's result (highest level, the best times of
// levels 1 to it summed) goes to the real leaderboard server, then the hub.
#include "shell/core/game_data.h"
#include "tests/games/hbdd/support/hbdd_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

namespace hbdd_home_submission_test {

using hbdd_test::HbddStage;

// Stored maximum 3 and best times 40, none, 55 send (6, 3, 95). The server
// ranks the player against results around it, and only (3, 95) comes third:
// (4, 200) and (3, 94) are better, (3, 95) ties, (3, 96) and (2, 10) are worse.
TEST(HbddHomeSubmissionTest, HomeSendsTheHighestLevelAndTheSummedBestTimes) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    ASSERT_TRUE(server.seedResults(6, {{"better-a", 4, 200}, {"better-b", 3, 94}, {"tie", 3, 95},
                                       {"worse-a", 3, 96}, {"worse-b", 2, 10}}))
        << server.log();

    hbdd_test::StageSetup setup;
    setup.server = server.url();
    setup.settings = {{"MaxLeve6", 3},
                      {"BestScore_黑白迭代_1", 40},
                      {"BestScore_黑白迭代_3", 55},
                      {"BestScore_黑白迭代_4", 1000},   // beyond the highest level: not summed
                      {"BestScore_6_2", 500}};          // another key's time: not summed
    HbddStage stage(setup);
    auto& app = stage.app();
    // Let the start-up queries end first: the rank query (no result yet, rank 0)
    // may be sent only after another one answered.
    testing_support::WaitForStartupQueries(app, 6);

    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(testing_support::DeviceRanked(app, server, 6, 3));
    EXPECT_EQ(app.text("Canvas/HubPanel/Page2/HBDD/RankText"), "全国:第 3名");
}

}  // namespace hbdd_home_submission_test
