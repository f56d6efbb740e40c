// Leaving sends the highest level passed to the real leaderboard server, not
// the last one completed: replaying an easier level never lowers the result.
#include "slidebox_stage.h"
#include "solutions_for_tests.h"

#include "tests/support/leaderboard_waits.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

namespace slidebox_leaderboard_submission_test {

using slidebox::LevelStatus;
using slidebox::PrefsCenter;
using slidebox_scene_testing::SlideboxStage;

bool Solve(SlideboxStage& stage, int level) {
    if (!stage.OpenLevel(level)) return false;
    for (const auto& tap : slidebox_scene_testing::SolutionOfLevel(level))
        if (!stage.TapSquare(tap.row, tap.column)) return false;
    return stage.WaitForLevelComplete();
}

// Levels 1–49 passed before; the visit completes 50, then replays 35. Only
// a result on level 50 ranks first among (49, 0) and (36, 0); one on 35
// would come third.
TEST(SlideboxLeaderboardSubmission, LeavingAfterAReplaySendsTheHighestLevelPassed) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    ASSERT_TRUE(server.seedResults(9, {{"level-49", 49, 0}, {"level-36", 36, 0}})) << server.log();

    SlideboxStage stage([&](ProgramOptions& o) { o.server = o.geo = server.url(); });
    for (int n = 1; n < 50; ++n) PrefsCenter::SetLevelStatus(n, LevelStatus::Passed);
    PrefsCenter::SetLevelStatus(50, LevelStatus::UnLocked);
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
    stage.world().loadScene(9);
    stage.app.frames(2);
    testing_support::WaitForStartupQueries(stage.app, 9);

    ASSERT_TRUE(Solve(stage, 50));
    ASSERT_TRUE(stage.app.tap(slidebox_scene_testing::kLevelComplete + "ObjectsHolder/BtnSelectLevel"));
    stage.app.frames(2);
    ASSERT_TRUE(Solve(stage, 35));

    stage.app.pressKey("Escape");
    stage.app.frames(2);
    ASSERT_EQ(stage.world().sceneIndex(), 0);
    EXPECT_TRUE(testing_support::DeviceRanked(stage.app, server, 9, 1));
}

}  // namespace slidebox_leaderboard_submission_test
