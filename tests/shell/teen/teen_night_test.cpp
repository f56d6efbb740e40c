// The night block through the real overlay: on only when the app's web
// server's switch file says isJudNight=1, then from 22:00 to 08:00.
#include "tests/shell/teen/teen_stage.h"
#include "tests/support/servers/fake_peer.h"
#include "tests/support/servers/loopback_port.h"
#include "tests/support/servers/puzzle_server_process.h"

namespace {

using namespace teen_testing;

// Each test gets its program from Start, which returns only after the switch file has been
// answered and one second counted, so Panel7 already shows the night decision when a test looks at
// it.
class TeenNight : public ::testing::Test {
protected:
    // Lowers the hashing cost while the fixture lives, which covers the Hash call made by every
    // Start.
    FCM::PasswordHash::MinimumCostScope quickHashes;
    testing_support::TempDir data;

    // Teen mode on since earlier today, 100 seconds used; the program's clock at `at`.
    std::unique_ptr<TestApp> Start(const std::string& server, LocalTime at) {
        // Seeding comes before the program starts, since the program reads its settings from this
        // directory. The 100 seconds are dated to the day of `at` and lie far below a used-up
        // allowance of 5400, so a lock in these tests comes from the night alone.
        SeedTeenMode(data.path(), FCM::PasswordHash::Hash(kGuardian), 100, at);
        auto app = StartTeenApp({.at = at, .server = server, .dataDir = &data.path()});
        app->frames(1);
        WaitForNightSwitch(*app);
        // The second must be counted after the answer; before it dicNumber is still -1 and the
        // lock would be judged without the switch.
        CountSecond(*app);
        return app;
    }
};

TEST_F(TeenNight, WithTheSwitchOnTheNightRunsFromTenToEight) {
    testing_support::FakePeer server({{"/app-fcm.txt", {200, "isJudNight=1", "text/plain"}}});
    struct Case {
        int hour, minute;
        bool locked;
    };
    // Both edges are tried a minute apart: 21:59 is the last free minute and 22:00 the first
    // locked one, 7:59 the last locked and 8:00 the first free. The span crosses midnight.
    for (const Case& c : {Case{21, 59, false}, Case{22, 0, true}, Case{7, 59, true}, Case{8, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        auto app = Start(server.url(), {2024, 5, 15, c.hour, c.minute});
        EXPECT_EQ(IsJudNight::nInstace->dicNumber, 1);
        EXPECT_EQ(app->active("FCM_Canvas/Panel7"), c.locked);
        EXPECT_EQ(TimeJud::nInstace->isStar, !c.locked);
    }
    EXPECT_EQ(server.hits("/app-fcm.txt"), 4);  // once a start
}

TEST_F(TeenNight, TheNightLockOffersOnlySwitchingOffAndQuitting) {
    // The switch is the second piece here and ends in a line break, so the lock also depends on
    // skipping "a=2" and trimming the value.
    testing_support::FakePeer server({{"/app-fcm.txt", {200, "a=2,isJudNight=1\n", "text/plain"}}});
    auto app = Start(server.url(), {2024, 5, 15, 23, 30});
    ASSERT_TRUE(app->active("FCM_Canvas/Panel7"));
    EXPECT_EQ(app->text("FCM_Canvas/Panel7/title"), "夜间模式提醒");
    EXPECT_EQ(app->text("FCM_Canvas/Panel7/Body"),
              "为呵护青少年健康成长，在青少年模式下，晚上22时至次日早上8时，无法进入游戏。");
    // YZBtn, which releases the lock of a used-up allowance on this same panel, is hidden at
    // night: the password cannot buy more play, only switch teen mode off.
    EXPECT_FALSE(app->active("FCM_Canvas/Panel7/YZBtn"));
    EXPECT_TRUE(app->active("FCM_Canvas/Panel7/GBBtn"));
    EXPECT_TRUE(app->active("FCM_Canvas/Panel7/TCBtn"));

    Enter(*app, "FCM_Canvas/Panel7/Pass", "1111");
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel7/GBBtn"));
    EXPECT_EQ(app->text("FCM_Canvas/Panel7/ErrorText"), "密码错误，请重新输入!");
    EXPECT_EQ(FCM::DataSave::GetSaveDataInt(PanelControy::isFCMPatternName), 1);

    Enter(*app, "FCM_Canvas/Panel7/Pass", kGuardian);
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel7/GBBtn"));
    EXPECT_EQ(FCM::DataSave::GetSaveDataInt(PanelControy::isFCMPatternName), 0);
    EXPECT_FALSE(app->active("FCM_Canvas/Panel7"));
    // A plain wait, because CountSecond reports a failure when no second gets counted.
    app->wait(2);  // off: nothing is counted, nothing locks
    EXPECT_FALSE(app->active("FCM_Canvas/Panel7"));
    EXPECT_FALSE(app->active("FCM_Canvas/PanelNSNBtn"));
}

TEST_F(TeenNight, NoUsableSwitchMeansNoNightBlock) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess realServer(serverDir.path());  // its switch file says isJudNight=0
    ASSERT_NE(realServer.port(), 0) << realServer.log();
    // The 404 answer carries a body that would switch the night on, so this case shows that the
    // status counts before the text.
    testing_support::FakePeer files({{"/app-fcm.txt", {200, "isJudNight=on", "text/plain"}},
                                     {"/empty/app-fcm.txt", {200, "", "text/plain"}},
                                     {"/gone/app-fcm.txt", {404, "isJudNight=1", "text/plain"}}});
    struct Case {
        const char* what;
        std::string server;
    };
    const Case cases[] = {
        {"isJudNight=0 on the app's web server", realServer.url()},
        {"a malformed file", files.url()},
        {"an empty file", files.url() + "/empty"},
        {"an HTTP error", files.url() + "/gone"},
        {"an unreachable server", "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 23:00 lies inside the night, so a switch wrongly read as 1 would lock here.
        auto app = Start(c.server, {2024, 5, 15, 23, 0});
        // 0 and not -1: a failed request also counts as an answer, which is what lets
        // WaitForNightSwitch finish for the unreachable server.
        EXPECT_EQ(IsJudNight::nInstace->dicNumber, 0);
        CountSeconds(*app, 2);
        EXPECT_FALSE(app->active("FCM_Canvas/Panel7"));
        EXPECT_TRUE(TimeJud::nInstace->isStar);
    }
}

}  // namespace
