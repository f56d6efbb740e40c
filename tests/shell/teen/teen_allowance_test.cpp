// The daily allowance through the real overlay: the lock after the day's
// seconds, the full new allowance after the guardian's password, the new
// day, frames that are not counted, and a lock that outlives the program.
#include "tests/shell/teen/teen_stage.h"

namespace {

using namespace teen_testing;

constexpr const char* kLock = "FCM_Canvas/Panel7";
constexpr const char* kNotice = "FCM_Canvas/Panel8";

class TeenAllowance : public ::testing::Test {
protected:
    FCM::PasswordHash::MinimumCostScope quickHashes;
};

// Teen mode on, its first second counted (which starts the day), then the
// day's count set to `counted`.
void OnWithCount(TestApp& app, int counted) {
    TurnOn(app);
    CountSecond(app);
    FCM::DataSave::SetSaveData(TimeJud::saveNmae, counted);
}

TEST_F(TeenAllowance, SecondFiveThousandFourHundredIsAllowedTheNextLocks) {
    auto app = StartTeenApp();
    OnWithCount(*app, 5398);
    CountSeconds(*app, 2);
    EXPECT_EQ(Counted(), 5400);
    EXPECT_FALSE(app->active(kLock));
    CountSecond(*app);
    EXPECT_EQ(Counted(), 5401);
    ASSERT_TRUE(app->active(kLock));
    EXPECT_EQ(app->text("FCM_Canvas/Panel7/title"), "输入青少年模式密码");
    EXPECT_EQ(app->text("FCM_Canvas/Panel7/Body"),
              "今日你已累计使用1.50小时。根据青少年模式规则，今日无法继续使用，或由监护人输入密码后继续使用，合理安排使用时间。");
    EXPECT_TRUE(app->active("FCM_Canvas/Panel7/YZBtn"));
    EXPECT_FALSE(app->active("FCM_Canvas/Panel7/GBBtn"));
    // Locked, the count stands still.
    CountSecond(*app);
    EXPECT_EQ(Counted(), 5401);
}

TEST_F(TeenAllowance, SaturdayAndSundayAllowTheSameDay) {
    for (LocalTime day : {LocalTime{2024, 5, 18, 12, 0}, LocalTime{2024, 5, 19, 12, 0}}) {
        SCOPED_TRACE(DateText(day));
        auto app = StartTeenApp({.at = day});
        OnWithCount(*app, 5399);
        EXPECT_EQ(GameConfig::todayOnlineTime, 5400);
        CountSecond(*app);
        EXPECT_FALSE(app->active(kLock));
        CountSecond(*app);
        EXPECT_TRUE(app->active(kLock));
    }
}

TEST_F(TeenAllowance, TheGuardianPasswordGivesAFullNewAllowance) {
    auto app = StartTeenApp();
    OnWithCount(*app, 5400);
    CountSecond(*app);
    ASSERT_TRUE(app->active(kLock));

    Enter(*app, "FCM_Canvas/Panel7/Pass", "0000");
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel7/YZBtn"));
    EXPECT_EQ(app->text("FCM_Canvas/Panel7/ErrorText"), "密码错误，请重新输入!");
    EXPECT_TRUE(app->active(kLock));

    Enter(*app, "FCM_Canvas/Panel7/Pass", kGuardian);
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel7/YZBtn"));
    EXPECT_FALSE(app->active(kLock));
    ASSERT_TRUE(app->active(kNotice));
    EXPECT_EQ(app->text("FCM_Canvas/Panel8/TimeText"), "今日剩余游戏时长:1.50小时");
    EXPECT_FALSE(app->active("FCM_Canvas/PanelNSNBtn"));
    EXPECT_LE(Counted(), 1);

    // The whole allowance again, not the rest of the day: the lock comes back only after 5400 more.
    FCM::DataSave::SetSaveData(TimeJud::saveNmae, 5399);
    CountSecond(*app);
    EXPECT_FALSE(app->active(kLock));
    CountSecond(*app);
    EXPECT_TRUE(app->active(kLock));
}

TEST_F(TeenAllowance, AnyOtherDateStartsANewCount) {
    // The next morning, and a clock set back a day: both are a new day.
    for (LocalTime other : {LocalTime{2024, 5, 16, 9, 0}, LocalTime{2024, 5, 14, 12, 0}}) {
        SCOPED_TRACE(DateText(other));
        auto app = StartTeenApp();
        OnWithCount(*app, 5400);
        CountSecond(*app);
        ASSERT_TRUE(app->active(kLock));
        app->clock().setLocal(other.year, other.month, other.day, other.hour, other.minute);
        CountSecond(*app);
        EXPECT_FALSE(app->active(kLock));
        EXPECT_TRUE(app->active(kNotice));
        EXPECT_EQ(Counted(), 0);
        EXPECT_EQ(FCM::DataSave::GetSaveData(TimeJud::sameDayName), DateText(other));
        EXPECT_EQ(app->text("FCM_Canvas/Panel8/TimeText"), "今日剩余游戏时长:1.50小时");
    }
}

TEST_F(TeenAllowance, AFrameLongerThanTenSecondsIsNotCounted) {
    auto app = StartTeenApp();
    OnWithCount(*app, 100);
    TimeJud::nInstace->mTimeJud = 0;
    app->program().frame(10.5f);  // back from the background
    EXPECT_EQ(Counted(), 100);
    EXPECT_FLOAT_EQ(TimeJud::nInstace->mTimeJud, 0);
    app->program().frame(10.0f);  // ten seconds still count, one a frame
    EXPECT_EQ(Counted(), 101);
    app->program().frame(0.01f);
    EXPECT_EQ(Counted(), 102);
}

TEST_F(TeenAllowance, TheLockSurvivesARestartWithTheSameData) {
    testing_support::TempDir data;
    {
        auto first = StartTeenApp({.dataDir = &data.path()});
        OnWithCount(*first, 5400);
        CountSecond(*first);
        ASSERT_TRUE(first->active(kLock));
    }
    auto second = StartTeenApp({.dataDir = &data.path()});
    second->frames(1);
    EXPECT_FALSE(second->active("FCM_Canvas/Panel1"));  // teen mode is still on
    // The lock at once, with no notice of time left first.
    EXPECT_TRUE(second->active(kLock));
    EXPECT_FALSE(second->active(kNotice));
    CountSecond(*second);
    EXPECT_TRUE(second->active(kLock));
    // And the stored password still opens it.
    Enter(*second, "FCM_Canvas/Panel7/Pass", kGuardian);
    ASSERT_TRUE(second->tap("FCM_Canvas/Panel7/YZBtn"));
    EXPECT_FALSE(second->active(kLock));
}

// The program started on the morning after a day whose allowance was used up:
// yesterday's count is not today's, so the first notice already shows the
// whole day (and no lock follows).
TEST_F(TeenAllowance, TheFirstNoticeOfANewDayShowsTheWholeAllowance) {
    testing_support::TempDir data;
    SeedTeenMode(data.path(), FCM::PasswordHash::Hash(kGuardian), 5401, LocalTime{2024, 5, 14, 20, 0});
    auto app = StartTeenApp({.dataDir = &data.path()});
    app->frames(1);
    ASSERT_TRUE(app->active(kNotice));
    EXPECT_EQ(app->text("FCM_Canvas/Panel8/TimeText"), "今日剩余游戏时长:1.50小时");
    CountSecond(*app);
    EXPECT_FALSE(app->active(kLock));
    EXPECT_EQ(app->text("FCM_Canvas/Panel8/TimeText"), "今日剩余游戏时长:1.50小时");
    EXPECT_EQ(Counted(), 0);
}

TEST_F(TeenAllowance, FiveQuickTapsOnTheSettingsTitleSetTheCountThreeMinutesShort) {
    auto app = StartTeenApp();
    OnWithCount(*app, 10);
    ASSERT_TRUE(app->active(kNotice));
    EXPECT_FALSE(app->active("FCM_Canvas/PanelNSNBtn"));
    app->wait(5.2f);  // the notice goes by itself and gives its place back to the teen-mode button
    EXPECT_FALSE(app->active(kNotice));
    ASSERT_TRUE(app->tap("FCM_Canvas/PanelNSNBtn"));
    ASSERT_TRUE(app->active("FCM_Canvas/Panel4"));
    EXPECT_EQ(app->text("FCM_Canvas/Panel4/Body"),
              "开启青少年模式后，将自动开启时间锁，时间锁在:1.50小时;\n\n单日使用时长超过限制时间，需输入密码才能继续使用。"
              "\n\n青少年模式下，每日晚22时至次日早8时无法进入游戏。");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(app->tap("FCM_Canvas/Panel4/title"));
    EXPECT_LT(Counted(), 5000);
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel4/title"));
    EXPECT_EQ(Counted(), 5400 - 180);
    EXPECT_EQ(app->text("FCM_Canvas/Panel4/title"), "<color=red>青少年模式</color>");
}

}  // namespace
