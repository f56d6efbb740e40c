// The home buttons: the game's result (highest level, the best times of
// levels 1 to it summed) goes to the real leaderboard server, then the hub.
// Home is on the title bar and, since the pass panel's dim covers the title
// bar, on the pass panel too; both leave the same way.
#include "shell/core/game_data.h"
#include "tests/games/hbdd/support/hbdd_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

#include <string>

namespace hbdd_home_submission_test {

using hbdd_test::HbddStage;

struct HomeCase {
    const char* what;
    bool passFirst;      // pass the open level 4 (in 3 s) before going home
    const char* button;  // the home button pressed
    int rank;            // where the submitted result ranks
};

class HbddHomeSubmissionTest : public testing::TestWithParam<HomeCase> {};

// Stored maximum 3 and best times 40, none, 55 send (6, 3, 95). The server
// ranks the player against results around it, and only (3, 95) comes third:
// (4, 200) and (3, 94) are better, (3, 95) ties, (3, 96) and (2, 10) are worse.
// Passing level 4 in 3 s first sends (6, 4, 98), ahead of (4, 200).
TEST_P(HbddHomeSubmissionTest, HomeSendsTheHighestLevelAndTheSummedBestTimes) {
    const HomeCase& c = GetParam();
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

    if (c.passFirst) {
        ASSERT_EQ(stage.game().dicLeve, 4);
        app.wait(3.2f);
        stage.playSolution();
        ASSERT_EQ(stage.storedInt("BestScore_黑白迭代_4"), 3);
        ASSERT_TRUE(app.active("Canvas/GameOver"));
        // The title bar lies under the panel's dim and takes no tap.
        ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
        app.frames(2);
        ASSERT_EQ(app.world().sceneIndex(), 6) << "the dim takes the tap";
    }
    ASSERT_TRUE(app.tap(c.button));
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(testing_support::DeviceRanked(app, server, 6, c.rank));
    EXPECT_EQ(app.text("Canvas/HubPanel/Page2/HBDD/RankText"), "全国:第 " + std::to_string(c.rank) + "名");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HbddHomeSubmissionTest,
    testing::Values(HomeCase{"TitleBar", false, "Canvas/StagePanel/TitleBar/HomeBtn", 3},
                    HomeCase{"PassPanel", true, "Canvas/GameOver/HomeBtn", 1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace hbdd_home_submission_test
