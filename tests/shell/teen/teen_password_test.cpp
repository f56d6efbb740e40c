// The guardian password through the real overlay: the rules and their
// texts on every panel that asks for it, its stored form, a plain password
// left by an earlier version, the support's service code, and a log that
// never holds either.
#include "shell/core/app_settings.h"
#include "tests/shell/teen/teen_stage.h"
#include "tests/support/log_capture.h"

#include <fstream>
#include <iterator>

namespace {

using namespace teen_testing;

// Walks from the offer to Panel3 by taps, then submits two bad pairs. A refusal must keep the
// panel open and save neither the mode nor a password.
TEST(TeenPassWord, SettingItChecksLengthThenRepeatAndClearsOnReopening) {
    FCM::PasswordHash::MinimumCostScope quickHashes;
    auto app = StartTeenApp();
    app->frames(1);
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel1/QsnBtn"));
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel2/KqqsnmsBtn"));
    struct Case {
        const char* first;
        const char* repeat;
        const char* error;
    };
    // "123" twice is equal but short, so it gets the length text; "1234" and "1243" pass the
    // length and fail on the repeat.
    for (const Case& c : {Case{"123", "123", "密码长度不够，请输入4位数!"}, Case{"1234", "1243", "两次密码不一致，请重新输入!"}}) {
        Enter(*app, "FCM_Canvas/Panel3/Pass1", c.first);
        Enter(*app, "FCM_Canvas/Panel3/Pass2", c.repeat);
        ASSERT_TRUE(app->tap("FCM_Canvas/Panel3/XYBBtn"));
        EXPECT_EQ(app->text("FCM_Canvas/Panel3/ErrorText"), c.error);
        EXPECT_TRUE(app->active("FCM_Canvas/Panel3"));
        EXPECT_EQ(FCM::DataSave::GetSaveDataInt(PanelControy::isFCMPatternName), 0);
        EXPECT_EQ(FCM::DataSave::GetSaveData(FCM::PassWordKey), "");
    }
    // The entries show masks, and the panel opens empty again.
    EXPECT_EQ(app->text("FCM_Canvas/Panel3/Pass1/Text"), "****");
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel3/CloseBtn"));
    EXPECT_FALSE(app->active("FCM_Canvas/Panel3"));
    // Opened directly rather than by tapping through again; both the entry and the error of the
    // last refusal must be gone.
    PanelControy::nInstace->ShowPanel3(true);
    EXPECT_EQ(Entry(*app, "FCM_Canvas/Panel3/Pass1"), "");
    EXPECT_EQ(app->text("FCM_Canvas/Panel3/ErrorText"), "");
}

// Leaves out MinimumCostScope on purpose, so the real hashing cost is exercised once. The log runs
// at trace level and is captured from before the start, giving a leaked password the most chances
// to show up.
TEST(TeenPassWord, StoredOnlyAsAHashThatVerifiesAndNeverLogged) {
    // The program's own cost: one hash and two checks.
    testing_support::LogCapture log;
    auto app = StartTeenApp({.logLevel = "trace"});
    TurnOn(*app, "97531");
    const std::string stored = FCM::DataSave::GetSaveData(FCM::PassWordKey);
    EXPECT_NE(stored, "97531");
    EXPECT_EQ(stored.find("97531"), std::string::npos);
    EXPECT_TRUE(FCM::PasswordHash::IsHash(stored));
    EXPECT_TRUE(GameConfig::IsPasword("97531"));
    EXPECT_FALSE(GameConfig::IsPasword("97532"));
    // Flushing first brings the new password's stored form to settings.json before the file is
    // searched for the plain text.
    app->program().flush();
    std::ifstream file(app->dataDir() / "settings.json");
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk.find("97531"), std::string::npos);
    EXPECT_FALSE(log.contains("97531"));
}

// Starts programs on prepared settings and types into the lock panel. Tests that need no lock seed
// the directory themselves with only 10 seconds used.
class TeenGuardian : public ::testing::Test {
protected:
    FCM::PasswordHash::MinimumCostScope quickHashes;
    testing_support::TempDir data;
    // AppSettings::current() is shared by the whole test process, so the service code is
    // remembered here and put back in TearDown, even when a test fails midway.
    std::string previousCode = AppSettings::current().fcmServiceCode;

    void TearDown() override { AppSettings::current().fcmServiceCode = previousCode; }

    // Teen mode on with `stored` as the stored password, its day's allowance used up.
    std::unique_ptr<TestApp> Locked(const std::string& stored) {
        // 5400 seconds is the full day's allowance, an hour and a half. At noon the night block
        // plays no part.
        SeedTeenMode(data.path(), stored, 5400, kWednesdayNoon);
        auto app = StartTeenApp({.dataDir = &data.path(), .logLevel = "trace"});
        app->frames(1);
        // The lock comes up when a second is counted, not at the start itself.
        CountSecond(*app);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The same holds in Unlock.
        EXPECT_TRUE(app->active("FCM_Canvas/Panel7"));
        return app;
    }
    // Needs Panel7 to be up. The result is whether the panel went away, whichever check accepted
    // the entry.
    bool Unlock(TestApp& app, const std::string& entry) {
        Enter(app, "FCM_Canvas/Panel7/Pass", entry);
        EXPECT_TRUE(app.tap("FCM_Canvas/Panel7/YZBtn"));
        return !app.active("FCM_Canvas/Panel7");
    }
};

// The stored value starts as plain "2468". Only a correct entry replaces it with a hash, and from
// then on the same password is checked against that hash.
TEST_F(TeenGuardian, APlainPasswordOfAnEarlierVersionWorksOnceThenIsAHash) {
    auto app = Locked("2468");
    EXPECT_FALSE(Unlock(*app, "1357"));
    EXPECT_EQ(FCM::DataSave::GetSaveData(FCM::PassWordKey), "2468");  // a wrong entry changes nothing
    EXPECT_TRUE(Unlock(*app, "2468"));
    const std::string stored = FCM::DataSave::GetSaveData(FCM::PassWordKey);
    EXPECT_TRUE(FCM::PasswordHash::IsHash(stored));
    EXPECT_TRUE(FCM::PasswordHash::Verify(stored, "2468"));
    EXPECT_TRUE(GameConfig::IsPasword("2468"));
    EXPECT_FALSE(GameConfig::IsPasword("1357"));
}

// Each case starts a freshly locked program with one configured code and one entry. The malformed
// codes are typed exactly as configured, so a refusal can only come from their form.
TEST_F(TeenGuardian, TheServiceCodeReleasesALockOnlyWhenItIsFourDigits) {
    testing_support::LogCapture log;
    struct Case {
        const char* setting;
        const char* entry;
        bool unlocks;
    };
    const Case cases[] = {
        {"7319", "7319", true},
        {"7319", "7318", false},
        {"", "", false},           // no code configured: an empty entry is no code
        {"73190", "73190", false},  // not four digits: not used
        {"73a9", "73a9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        AppSettings::current().fcmServiceCode = c.setting;
        // Seeding again for each case sets the allowance back to used up, so an earlier unlock
        // cannot carry over.
        auto app = Locked(FCM::PasswordHash::Hash(kGuardian));
        EXPECT_EQ(Unlock(*app, c.entry), c.unlocks);
        // The service code opens the lock without touching the guardian's password, which still
        // verifies afterwards.
        EXPECT_TRUE(FCM::PasswordHash::Verify(FCM::DataSave::GetSaveData(FCM::PassWordKey), kGuardian));
    }
    EXPECT_FALSE(log.contains("7319"));
    EXPECT_FALSE(log.contains("73190"));
}

TEST_F(TeenGuardian, ChangingThePasswordAsksForTheOldOneAndReturnsToTheSettings) {
    SeedTeenMode(data.path(), FCM::PasswordHash::Hash(kGuardian), 10, kWednesdayNoon);
    auto app = StartTeenApp({.dataDir = &data.path()});
    app->frames(1);
    // The notice holds the button's place for about five seconds, so a tap on PanelNSNBtn has to
    // wait until it is gone.
    app->wait(5.2f);  // the start notice goes
    ASSERT_TRUE(app->tap("FCM_Canvas/PanelNSNBtn"));
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel4/XGBtn"));
    ASSERT_TRUE(app->active("FCM_Canvas/Panel5"));
    // The help text is filled in while still hidden, so it can be compared without showing it.
    EXPECT_FALSE(app->active("FCM_Canvas/Panel5/HelpText"));
    EXPECT_EQ(app->text("FCM_Canvas/Panel5/HelpText"), GameConfig::tsTxt);

    struct Case {
        const char* old;
        const char* fresh;
        const char* repeat;
        const char* error;
    };
    // Each row breaks one rule and keeps those checked before it: first a wrong old password with
    // a good new pair, then the right old one with an equal but short pair, then a long enough
    // pair that differs.
    const Case cases[] = {
        {"1111", "4321", "4321", "旧密码输入错误，请重新输入!"},
        {kGuardian.c_str(), "432", "432", "密码长度不够，请输入4位数!"},
        {kGuardian.c_str(), "4321", "1234", "两次密码不一致，请重新输入!"},
    };
    for (const Case& c : cases) {
        Enter(*app, "FCM_Canvas/Panel5/OldPass", c.old);
        Enter(*app, "FCM_Canvas/Panel5/NewPass", c.fresh);
        Enter(*app, "FCM_Canvas/Panel5/RepeatPass", c.repeat);
        ASSERT_TRUE(app->tap("FCM_Canvas/Panel5/XYBBtn"));
        EXPECT_EQ(app->text("FCM_Canvas/Panel5/ErrorText"), c.error);
        EXPECT_TRUE(app->active("FCM_Canvas/Panel5"));
    }
    // Three refusals later the old password is still the valid one.
    EXPECT_TRUE(GameConfig::IsPasword(kGuardian));

    Enter(*app, "FCM_Canvas/Panel5/OldPass", kGuardian);
    Enter(*app, "FCM_Canvas/Panel5/NewPass", "4321");
    Enter(*app, "FCM_Canvas/Panel5/RepeatPass", "4321");
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel5/XYBBtn"));
    EXPECT_FALSE(app->active("FCM_Canvas/Panel5"));
    EXPECT_TRUE(app->active("FCM_Canvas/Panel4"));
    EXPECT_TRUE(GameConfig::IsPasword("4321"));
    EXPECT_FALSE(GameConfig::IsPasword(kGuardian));
}

// Follows the way from the settings to switching off: the help must be the same text on Panel6 and
// on PanelTS, a wrong password must leave the mode on, and the right one ends it.
TEST_F(TeenGuardian, SwitchingOffNeedsThePasswordAndTheHelpNamesTheSupport) {
    SeedTeenMode(data.path(), FCM::PasswordHash::Hash(kGuardian), 10, kWednesdayNoon);
    auto app = StartTeenApp({.dataDir = &data.path()});
    app->frames(1);
    app->wait(5.2f);
    ASSERT_TRUE(app->tap("FCM_Canvas/PanelNSNBtn"));
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel4/GBBtn"));
    ASSERT_TRUE(app->active("FCM_Canvas/Panel6"));
    const std::string help = app->text("FCM_Canvas/Panel6/HelpText");
    EXPECT_NE(help.find("【青少年模式密码重置】"), std::string::npos);
    // The address is compared with the configured one, so changing the setting does not break the
    // test.
    EXPECT_NE(help.find(AppSettings::current().supportEmail), std::string::npos);
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel6/FindMMBtn"));
    EXPECT_TRUE(app->active("FCM_Canvas/PanelTS"));
    EXPECT_EQ(app->text("FCM_Canvas/PanelTS/Body"), help);
    ASSERT_TRUE(app->tap("FCM_Canvas/PanelTS/CloseBtn"));

    Enter(*app, "FCM_Canvas/Panel6/Pass", "0000");
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel6/YZBtn"));
    EXPECT_EQ(app->text("FCM_Canvas/Panel6/ErrorText"), "密码错误，请重新输入!");
    EXPECT_EQ(FCM::DataSave::GetSaveDataInt(PanelControy::isFCMPatternName), 1);

    Enter(*app, "FCM_Canvas/Panel6/Pass", kGuardian);
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel6/YZBtn"));
    EXPECT_EQ(FCM::DataSave::GetSaveDataInt(PanelControy::isFCMPatternName), 0);
    // Switching off clears the whole stack, including the settings panel under Panel6, and takes
    // the teen-mode button away as well.
    for (const char* hidden : {"Panel4", "Panel6", "PanelNSNBtn", "Panel8"})
        EXPECT_FALSE(app->active(std::string("FCM_Canvas/") + hidden)) << hidden;
}

}  // namespace
