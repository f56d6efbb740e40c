// Home: the game's result (the highest level passed, every best time summed)
// goes to the real leaderboard server, then the hub; Escape goes home too.
#include "shell/core/game_data.h"
#include "tests/games/szlx/support/szlx_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

namespace szlx_home_submission_test {

using szlx_test::SzlxStage;

// Best times 40 (level 1) and 55 (level 3): (8, 3, 95) is sent, which only
// (3, 95) ranks third among (4, 200), (3, 94), (3, 95), (3, 96), (2, 10).
TEST(SzlxHomeSubmissionTest, HomeSendsTheHighestLevelAndTheSummedBestTimes) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    ASSERT_TRUE(server.seedResults(8, {{"better-a", 4, 200}, {"better-b", 3, 94}, {"tie", 3, 95},
                                       {"worse-a", 3, 96}, {"worse-b", 2, 10}}))
        << server.log();

    szlx_test::StageSetup setup;
    setup.server = server.url();
    setup.settings["SZLXlevels"] = R"({"1":"40","3":"55"})";
    SzlxStage stage(setup);
    auto& app = stage.app();
    testing_support::WaitForStartupQueries(app, 8);
    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(testing_support::DeviceRanked(app, server, 8, 3));
    EXPECT_EQ(app.text("Canvas/HubPanel/Page2/SZLX/RankText"), "全国:第 3名");
}

TEST(SzlxHomeSubmissionTest, EscapeReturnsToTheHub) {
    SzlxStage stage;
    auto& app = stage.app();
    ASSERT_EQ(app.world().sceneIndex(), 8);
    stage.pressKey("Escape");
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_TRUE(app.active("Canvas/HubPanel")) << "the hub, not the program's end";
}

}  // namespace szlx_home_submission_test
