// The teen mode's plain rules: the duration text, the remote switch's
// format, the new-password rules, the stored form of the password and the
// reset help.
#include "shell/core/game_config.h"
#include "teen/fcm_password.h"
#include "teen/guardian_password.h"
#include "teen/is_jud_night.h"
#include "teen/teen_config.h"

#include <gtest/gtest.h>
#include <sodium.h>

namespace {

TEST(TeenTimeConversion, HoursWithTwoDecimals) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{5400, "1.50小时"}, Case{180, "0.05小时"}, Case{0, "0.00小时"}, Case{86399, "24.00小时"}})
        EXPECT_EQ(GameConfig::TimeConversion(c.seconds), c.text) << c.seconds;
}

TEST(TeenNightSwitch, ReadsTheFirstPieceNamingTheSwitch) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"isJudNight=1", 1},
        {"isJudNight=0", 0},
        {"a=3,isJudNight=1,b=2", 1},
        {"isJudNight = 1 \r\n", 1},            // spaces and line ends around the value
        {"isJudNight=1,isJudNight=0", 1},      // the first piece wins
        {"isJudNight=0,isJudNight=1", 0},
        {"isJudNight", 0},                     // no value
        {"isJudNight=", 0},
        {"isJudNight=yes", 0},                 // not an integer
        {"isJudNight=1x", 0},
        {"isJudNight=99999999999", 0},         // out of range
        {"other=1", 0},                        // no such name
        {"", 0},
        {"<html>isJudNight</html>", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IsJudNight::ReadSwitch(c.text), c.value) << c.text;
}

TEST(TeenNewPassWord, LengthFirstThenBothEntriesEqual) {
    struct Case {
        const char* first;
        const char* repeat;
        std::string error;
    };
    const Case cases[] = {
        {"123", "123", "密码长度不够，请输入4位数!"},
        {"", "", "密码长度不够，请输入4位数!"},
        {"12", "1234", "密码长度不够，请输入4位数!"},
        {"1234", "1243", "两次密码不一致，请重新输入!"},
        {"1234", "123", "两次密码不一致，请重新输入!"},
        {"1234", "1234", ""},
        {"abcdefgh", "abcdefgh", ""},  // longer and not digits: accepted
        {"密码一二", "密码一二", ""},  // four characters, twelve bytes
        {"密码一", "密码一", "密码长度不够，请输入4位数!"},
    };
    for (const Case& c : cases) EXPECT_EQ(FCM::NewPassWordError(c.first, c.repeat), c.error) << c.first << "/" << c.repeat;
}

TEST(TeenPassWordHash, StoredFormIsASaltedInteractiveHashThatVerifies) {
    const std::string a = FCM::PasswordHash::Hash("2580");
    const std::string b = FCM::PasswordHash::Hash("2580");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.find("2580"), std::string::npos);
    EXPECT_NE(a, b);  // salted
    EXPECT_TRUE(FCM::PasswordHash::IsHash(a));
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(a.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    EXPECT_TRUE(FCM::PasswordHash::Verify(a, "2580"));
    EXPECT_FALSE(FCM::PasswordHash::Verify(a, "2581"));
    EXPECT_FALSE(FCM::PasswordHash::Verify(a, ""));
    // A plain value is not a hash, and never verifies as one.
    EXPECT_FALSE(FCM::PasswordHash::IsHash("2580"));
    EXPECT_FALSE(FCM::PasswordHash::Verify("2580", "2580"));
}

TEST(TeenResetHelp, OneParagraphWithTheSubjectAndTheAddress) {
    const std::string text = FCM::ResetHelpText("help@example.org");
    EXPECT_NE(text.find("【青少年模式密码重置】"), std::string::npos);
    EXPECT_NE(text.find("help@example.org"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

}  // namespace
