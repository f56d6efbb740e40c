// Home: (3, MaxPass, Times) goes to the real leaderboard server, then the
// hub; Escape leaves the same way.
#include "shell/core/game_data.h"
#include "tests/games/yxmp/support/yxmp_stage.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

namespace yxmp_home_submission_test {

using yxmp_test::YxmpStage;

// Best times 40 (stage 1) and 55 (stage 2): (3, 2, 95). Against (3, 200) and
// (2, 94) ahead, (2, 95) level, (2, 96) and (1, 10) behind, it ranks third.
TEST(YxmpHomeSubmissionTest, HomeSendsTheHighestStagePassedAndTheSummedBestTimes) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    ASSERT_TRUE(server.seedResults(3, {{"better-a", 3, 200}, {"better-b", 2, 94}, {"tie", 2, 95},
                                       {"worse-a", 2, 96}, {"worse-b", 1, 10}}))
        << server.log();

    yxmp_test::StageSetup setup;
    setup.server = server.url();
    setup.settings = {{"YXMPlevels", R"({"1":"40","2":"55"})"}, {"YXMPplay", 3}};
    YxmpStage stage(setup);
    auto& app = stage.app();
    // The start-up queries end first, so the rank query comes after the
    // submission.
    testing_support::WaitForStartupQueries(app, 3);
    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(testing_support::DeviceRanked(app, server, 3, 3));
    EXPECT_EQ(app.text("Canvas/HubPanel/Page1/YXMP/RankText"), "全国:第 3名");
}

TEST(YxmpEscapeTest, EscapeReturnsToTheHub) {
    YxmpStage stage;
    auto& app = stage.app();
    ASSERT_EQ(app.world().sceneIndex(), 3);
    app.pressKey("Escape");
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_TRUE(app.active("Canvas/HubPanel")) << "the hub, not the program's end";
}

}  // namespace yxmp_home_submission_test
