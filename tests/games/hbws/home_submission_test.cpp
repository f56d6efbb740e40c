// Home: the game's result (highest level passed, all best times summed)
// goes to the real leaderboard server, then the hub.
#include "shell/core/game_data.h"
#include "tests/games/hbws/support/hbws_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

namespace hbws_home_submission_test {

// Best times 40, 12 and 55 on levels 1–3 send (7, 3, 107). The server ranks
// the player among results around it, and only (3, 107) comes third:
// (4, 300) and (3, 106) are better, (3, 108) and (2, 10) worse.
TEST(HbwsHomeSubmissionTest, HomeSendsTheHighestLevelAndTheSummedBestTimes) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    ASSERT_TRUE(server.seedResults(7, {{"better-a", 4, 300}, {"better-b", 3, 106},
                                       {"worse-a", 3, 108}, {"worse-b", 2, 10}}))
        << server.log();

    hbws_test::StageSetup setup;
    setup.server = server.url();
    setup.settings = {{"黑白无双levels", "{\"1\":\"40\",\"2\":\"12\",\"3\":\"55\"}"}, {"黑白无双play", 4}};
    hbws_test::HbwsStage stage(setup);
    auto& app = stage.app();
    testing_support::WaitForStartupQueries(app, 7);

    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(testing_support::DeviceRanked(app, server, 7, 3));
}

}  // namespace hbws_home_submission_test
