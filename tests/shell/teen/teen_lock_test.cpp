// The lock as the player meets it: shown at once when it is due (no notice
// of time left first), kept over the game until the guardian lifts it, and
// the game's play clock standing still under it.
#include "tests/shell/teen/teen_stage.h"
#include "tests/support/servers/fake_peer.h"

namespace teen_lock_test {

using namespace teen_testing;

constexpr const char* kLock = "FCM_Canvas/Panel7";
constexpr const char* kNotice = "FCM_Canvas/Panel8";
constexpr LocalTime kNight{2024, 5, 15, 23, 30};

class TeenLock : public ::testing::Test {
protected:
    FCM::PasswordHash::MinimumCostScope quickHashes;
    testing_support::FakePeer nightSwitch{{{"/app-fcm.txt", {200, "isJudNight=1", "text/plain"}}}};
    testing_support::TempDir data;
};

// Turning teen mode on shows what is due at that moment, from the first frame.
TEST_F(TeenLock, TurningOnAtNightLocksAtOnce) {
    struct Case {
        LocalTime at;
        bool locked;
    };
    for (const Case& c : {Case{kWednesdayNoon, false}, Case{kNight, true}}) {
        SCOPED_TRACE(std::to_string(c.at.hour) + ":" + std::to_string(c.at.minute));
        auto app = StartTeenApp({.at = c.at, .server = nightSwitch.url()});
        app->frames(1);
        ASSERT_NO_FATAL_FAILURE(WaitForNightSwitch(*app));
        ASSERT_NO_FATAL_FAILURE(TurnOn(*app));
        EXPECT_EQ(app->active(kLock), c.locked);
        EXPECT_EQ(app->active(kNotice), !c.locked);
        if (c.locked) EXPECT_EQ(app->text("FCM_Canvas/Panel7/title"), "夜间模式提醒");
        else EXPECT_EQ(app->text("FCM_Canvas/Panel8/TimeText"), "今日剩余游戏时长:1.50小时");
        CountSecond(*app);
        EXPECT_EQ(app->active(kLock), c.locked) << "nothing changes a second later";
    }
}

// The lock's 关闭 leaves it up, by night and with the day's allowance used:
// the hub under it takes no tap, and only the password lifts it.
TEST_F(TeenLock, CloseLeavesTheLockOverTheBoard) {
    struct Case {
        const char* what;
        LocalTime at;
        int counted;
        const char* lift;  // the button that lifts it with the password
    };
    const Case cases[] = {
        {"night", kNight, 100, "FCM_Canvas/Panel7/GBBtn"},
        {"allowance used", kWednesdayNoon, 5401, "FCM_Canvas/Panel7/YZBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        SeedTeenMode(dir.path(), FCM::PasswordHash::Hash(kGuardian), c.counted, c.at);
        auto app = StartTeenApp({.at = c.at, .server = nightSwitch.url(), .dataDir = &dir.path()});
        app->frames(1);
        ASSERT_NO_FATAL_FAILURE(WaitForNightSwitch(*app));
        CountSecond(*app);
        ASSERT_TRUE(app->active(kLock));

        ASSERT_TRUE(app->tap("FCM_Canvas/Panel7/CloseBtn"));
        EXPECT_TRUE(app->active(kLock));
        EXPECT_EQ(app->text("FCM_Canvas/Panel7/ErrorText"), FCM::kLockStaysText);
        ASSERT_TRUE(app->tap("Canvas/HubPanel/Page1/SZHRD"));
        app->frames(3);
        EXPECT_TRUE(app->active("Canvas/HubPanel")) << "the lock takes the tap meant for the hub";
        EXPECT_TRUE(app->active(kLock));

        Enter(*app, "FCM_Canvas/Panel7/Pass", kGuardian);
        ASSERT_TRUE(app->tap(c.lift));
        EXPECT_FALSE(app->active(kLock));
    }
}

// 黑白迭代 keeps its clock in the shell's play timer: the seconds under the
// lock are not play, and counting goes on once the guardian lifts it.
TEST_F(TeenLock, TheGamesClockStandsStillUnderTheLock) {
    SeedTeenMode(data.path(), FCM::PasswordHash::Hash(kGuardian), 0, kWednesdayNoon);
    TestApp app(
        [&](ProgramOptions& o) {
            o.scene = 6;
            o.server = "http://127.0.0.1:9";
            o.dataDir = data.path();
        },
        TestApp::TeenOffer::Shown);
    app.clock().setLocal(2024, 5, 15, 12, 0);
    app.frames(3);
    CountSecond(app);
    ASSERT_FALSE(app.active(kLock));
    const auto played = [&app] { return app.storedInt("time6"); };
    ASSERT_GE(played(), 1) << "the level's clock runs";

    FCM::DataSave::SetSaveData(TimeJud::saveNmae, GameConfig::todayOnlineTime);
    CountSecond(app);
    ASSERT_TRUE(app.active(kLock));
    const int atLock = played();
    app.wait(4);
    EXPECT_LE(played(), atLock + 1) << "four seconds under the lock counted as play";

    Enter(app, "FCM_Canvas/Panel7/Pass", kGuardian);
    ASSERT_TRUE(app.tap("FCM_Canvas/Panel7/YZBtn"));
    ASSERT_FALSE(app.active(kLock));
    const int lifted = played();
    app.wait(3);
    EXPECT_GE(played(), lifted + 2) << "the clock goes on once the lock is lifted";
}

}  // namespace teen_lock_test
