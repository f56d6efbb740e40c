// Home: the sum of the modes with a best time and the sum of those times go
// to the real leaderboard server as game 5, then the hub shows. Best times
// for modes 1, 2 and 4 (40, 75, 130) send (5, 7, 245); the server ranks that
// third among results around it, which only those exact values give.
#include "tests/games/xzpt/support/xzpt_stage.h"
#include "tests/support/hub_checks.h"
#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>


namespace xzpt_home_submission_test {

TEST(XzptHomeSubmissionTest, HomeSendsTheModesAndTheirTimesSummedThenShowsTheHub) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    ASSERT_TRUE(server.seedResults(5, {{"better-a", 8, 900}, {"better-b", 7, 244}, {"tie", 7, 245},
                                       {"worse-a", 7, 246}, {"worse-b", 6, 10}}))
        << server.log();

    xzpt_test::StageSetup setup;
    setup.server = server.url();
    setup.settings["XZPT_levels"] = R"({"1":"40","2":"75","4":"130"})";
    xzpt_test::XzptStage s(setup);
    auto& app = s.app();
    testing_support::WaitForStartupQueries(app, 5);

    // From the stage screen, as a player leaves mid-stage.
    s.play(xzpt_test::GameMode::Show6X6);
    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    app.frames(2);
    EXPECT_TRUE(testing_support::BackInTheHub(app));
    EXPECT_TRUE(testing_support::DeviceRanked(app, server, 5, 3));
}

}  // namespace xzpt_home_submission_test
