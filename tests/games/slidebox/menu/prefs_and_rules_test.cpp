// The game's stored values and the decisions made from them: level and
// prompt statuses as stored texts, the rating prompt's timing, the share
// text, and what the game-centre buttons record.
#include "games/slidebox/game/game_controller.h"
#include "games/slidebox/game/init_data.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_state_level_complete.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "games/slidebox/social/btn_game_center_ctrls.h"
#include "games/slidebox/social/share_ctrl.h"
#include "games/slidebox/social/share_settings.h"
#include "platform/share/share_sheet.h"
#include "shell/data/data_save.h"
#include "shell/data/progress_store.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using slidebox::LevelStatus;
using slidebox::PrefsCenter;
using RateUs = slidebox::PrefsCenter::RateUsStatus;

// The binding makes this store the one PrefsCenter and DataSave work on, so tests can write
// through one side and read through the other. The store is declared first because the binding
// refers to it.
class PrefsTest : public ::testing::Test {
protected:
    engine::SettingsStore store;
    ProgressStoreBinding binding{store};
};

TEST_F(PrefsTest, TheLeaderboardTotalSumsTheBestTimesWithoutWrappingRound) {
    using slidebox::MenuStateLevelComplete;
    const std::string id = "方块迷途";
    DataSave::SetBestTime(id, 1, 40);
    DataSave::SetBestTime(id, 3, 25);  // level 2 has no time yet
    // 40 for level 1 and 25 for level 3 make 65; the level without a time adds nothing.
    EXPECT_EQ(MenuStateLevelComplete::LeaderboardTotal(3), 65);
    // Only levels up to the given number count, so the 25 of level 3 drops out.
    EXPECT_EQ(MenuStateLevelComplete::LeaderboardTotal(2), 40);
    EXPECT_EQ(MenuStateLevelComplete::LeaderboardTotal(0), 0);
    constexpr int kMax = std::numeric_limits<int>::max();
    // Writes the keys directly, such as "BestScore_方块迷途_1", giving each of the 50 levels the
    // largest int there is.
    for (int n = 1; n <= 50; ++n) store.setInt("BestScore_" + id + "_" + std::to_string(n), kMax);
    // The second addition would already overflow an int, so the total has to stop at the maximum
    // and not turn negative.
    EXPECT_EQ(MenuStateLevelComplete::LeaderboardTotal(50), kMax);
    EXPECT_EQ(MenuStateLevelComplete::LeaderboardTotal(1), kMax);
}

struct StatusText {
    std::optional<std::string> stored;  // nullopt: key missing
    LevelStatus expected;
};

// Case is ignored when reading, while a text that names no status, such as "opened", counts as
// locked, the same as a missing key.
TEST_F(PrefsTest, LevelStatusTextsReadIgnoringCase) {
    const StatusText cases[] = {
        {std::nullopt, LevelStatus::Locked}, {"passed", LevelStatus::Passed},  {"PASSED", LevelStatus::Passed},
        {"UnLocked", LevelStatus::UnLocked}, {"unlocked", LevelStatus::UnLocked}, {"Locked", LevelStatus::Locked},
        {"opened", LevelStatus::Locked},     {"", LevelStatus::Locked},
    };
    for (const auto& c : cases) {
        // Clearing the store first makes the nullopt case a truly missing key and not the text of
        // the case before.
        store.deleteAll();
        if (c.stored) store.setString("LevelStatus3", *c.stored);
        EXPECT_EQ(PrefsCenter::GetLevelStatus(3), c.expected) << "stored: " << c.stored.value_or("<missing>");
    }
    // An integer under the key is not a status either.
    store.setInt("LevelStatus3", 0);
    EXPECT_EQ(PrefsCenter::GetLevelStatus(3), LevelStatus::Locked);
}

// These keys and texts are the stored format: renaming a status or a key would make values already
// saved on a device unreadable.
TEST_F(PrefsTest, WritesUseMemberNamesAndIntegerBooleans) {
    PrefsCenter::SetLevelStatus(12, LevelStatus::UnLocked);
    PrefsCenter::SetRateUs(RateUs::BannedToShow);
    PrefsCenter::SetIsSoundOn(true);
    PrefsCenter::SetIsTestLevel(false);
    EXPECT_EQ(store.getString("LevelStatus12"), "UnLocked");
    EXPECT_EQ(store.getString("RateUsStatus"), "BannedToShow");
    // The fallback of -1 tells a key that was not written from a stored 0.
    EXPECT_EQ(store.getInt("IsSoundOn", -1), 1);
    EXPECT_EQ(store.getInt("IsTestLevel", -1), 0);
    // Only the integer 1 is true.
    store.setInt("IsSoundOn", 2);
    EXPECT_FALSE(PrefsCenter::IsSoundOn());
}

TEST_F(PrefsTest, RateStatusEmptyOrMissingIsNotShownYet) {
    EXPECT_EQ(PrefsCenter::RateUs(), RateUs::NotShownYet);
    store.setString("RateUsStatus", "");
    EXPECT_EQ(PrefsCenter::RateUs(), RateUs::NotShownYet);
    // The status text is matched without regard to case here as well.
    store.setString("RateUsStatus", "later");
    EXPECT_EQ(PrefsCenter::RateUs(), RateUs::Later);
}

// A plain TEST without the fixture, so no store is bound: the write of 5 is dropped and the read
// gives 0.
TEST(PrefsWithoutStore, ReadsDefaultsAndDropsWrites) {
    // Checks the starting point: a binding left over from another test would make the reads below
    // meaningless.
    ASSERT_EQ(ProgressStoreBinding::current(), nullptr);
    PrefsCenter::SetLevelsCompleteQTY(5);
    EXPECT_EQ(PrefsCenter::LevelsCompleteQTY(), 0);
    EXPECT_EQ(PrefsCenter::GetLevelStatus(1), LevelStatus::Locked);
}

// One decision about the prompt: the switch, the stored answer, the two level numbers, and whether
// the prompt should appear.
struct RateCase {
    const char* name;
    bool enabled;
    RateUs status;
    int completed;  // LevelsCompleteQTY
    int currentLevel;
    bool shown;
};

// After "later" the prompt waits until the completed levels reach the saved count plus
// laterGamesCount, here 5 + 3 = 8. So 7 stays quiet and 8 asks, although the current level is 1 in
// both cases.
TEST_F(PrefsTest, RatingPromptDecision) {
    slidebox::RateData rate;
    rate.afterLevel = 5;
    rate.laterGamesCount = 3;
    const RateCase cases[] = {
        {"switched off", false, RateUs::NotShownYet, 10, 10, false},
        {"before afterLevel", true, RateUs::NotShownYet, 4, 4, false},
        {"at afterLevel", true, RateUs::NotShownYet, 5, 5, true},
        {"later, 7 of 8", true, RateUs::Later, 7, 1, false},
        {"later, reached 8", true, RateUs::Later, 8, 1, true},
        {"banned", true, RateUs::BannedToShow, 100, 100, false},
    };
    for (const auto& c : cases) {
        rate.isEnabled = c.enabled;
        PrefsCenter::SetRateUs(c.status);
        // Saved again on every pass, though only the "later" cases depend on it.
        PrefsCenter::SetLaterRateLevelSaved(5);
        PrefsCenter::SetLevelsCompleteQTY(c.completed);
        EXPECT_EQ(slidebox::GameController::RateUsShow(rate, c.currentLevel), c.shown) << c.name;
    }
}

TEST(DataFiles, MembersOfTheWrongTypeKeepTheirDefaults) {
    slidebox::RateData rate;
    // A member of the wrong type does not fail the whole record: parsing still succeeds and the
    // other two members are taken over.
    ASSERT_TRUE(slidebox::ParseRateData(R"({"isEnabled": 1, "afterLevel": 4, "urlAndroid": "https://a.example/x"})",
                                        rate));
    EXPECT_FALSE(rate.isEnabled);  // 1 is not a JSON bool
    EXPECT_EQ(rate.afterLevel, 4);
    EXPECT_EQ(rate.urlAndroid, "https://a.example/x");
    slidebox::AdsData ads;
    // The text must hold an object; a valid array is refused just like text that is not JSON at
    // all.
    EXPECT_FALSE(slidebox::ParseAdsData("[1, 2]", ads));
    EXPECT_FALSE(slidebox::ParseAdsData("{ not json", ads));
    // No resources at all: both records stay off.
    slidebox::InitData none(nullptr);
    EXPECT_FALSE(none.hasRateData);
    EXPECT_FALSE(none.rateData.isEnabled);
    EXPECT_FALSE(none.adsData.isAdmobEnabled);
}

TEST(ShareText, MessageJoinsTheTextsAroundTheLevel) {
    slidebox::ShareSettings::Settings s;
    s.reachLevel = "A";
    s.gameName = "B";
    s.hashTagGame = "C";
    s.question = "D";
    // The level number stands between the first two texts, and the space after the hash tag stays
    // in front of the line break.
    EXPECT_EQ(slidebox::ShareSettings(s).GetMessage(7), "A 7 B C \nD");
}

TEST(ShareText, ShareHandsTheSheetAnIntentWithTheTextOnly) {
    // Stays empty until the handler runs, so a share that never reached the sheet fails at the
    // ASSERT below.
    std::optional<platform::ShareIntent> seen;
    platform::ShareSheet::SetHandler([&](const platform::ShareIntent& intent) {
        // The intent is copied, because the reference need not outlive the call.
        seen = intent;
        return platform::ShareOutcome::Copied;  // no toast service here: must not crash
    });
    slidebox::ShareCtrl::ShareImageWithText("hello 3", "https://store.example/app");
    // The handler writes to a local variable, so it is removed before the test ends.
    platform::ShareSheet::SetHandler({});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->action, "android.intent.action.SEND");
    EXPECT_EQ(seen->extraText, "hello 3");
    EXPECT_EQ(seen->extraStream, "file://");  // nothing sets the image path
    EXPECT_EQ(seen->type, "image/png");
    EXPECT_EQ(seen->chooserTitle, "");
}

TEST_F(PrefsTest, GameCentreButtonsChangeOnlyTheReportedCounter) {
    slidebox::LeaderBoardSettings::Settings settings;
    // Each entry carries a name, an iOS id, an Android id and a number. With 12 levels complete
    // and level 1 passed, both achievements are within reach, so a missing key below does not come
    // from too little progress.
    settings.achievements = {{"FirstLevelFinished", "ios.first", "and.first", 1},
                             {"10LevelsFinished", "ios.ten", "and.ten", 10}};
    slidebox::BtnAchievsCtrl achievs(settings);
    slidebox::BtnLeaderboardsCtrl leaders(settings);
    achievs.Initialize();
    leaders.Initialize();
    // Both buttons go through the same checks. The store is cleared before each press, so the
    // second button has to write the reported counter itself.
    for (engine::di::Signal<>* press : {&slidebox::MenuEvents::OnBtnAchievs, &slidebox::MenuEvents::OnBtnLeaders}) {
        store.deleteAll();
        PrefsCenter::SetLevelsCompleteQTY(12);
        PrefsCenter::SetLevelStatus(1, LevelStatus::Passed);
        press->Fire();
        // The press copies the completed count into the reported counter; the count itself and the
        // level status must stay as they were.
        EXPECT_EQ(PrefsCenter::LevelsCompleteQTY_Rep(), 12);
        EXPECT_EQ(PrefsCenter::LevelsCompleteQTY(), 12);
        EXPECT_EQ(PrefsCenter::GetLevelStatus(1), LevelStatus::Passed);
        EXPECT_FALSE(store.hasKey("and.first"));  // nothing unlocked on Android
        EXPECT_FALSE(store.hasKey("and.ten"));
    }
    achievs.Dispose();
    leaders.Dispose();
    // Each control subscribed to its own event in Initialize(), so both events must be empty after
    // the two Dispose() calls.
    EXPECT_EQ(slidebox::MenuEvents::OnBtnAchievs.HandlerCount(), 0u);
    EXPECT_EQ(slidebox::MenuEvents::OnBtnLeaders.HandlerCount(), 0u);
}

}  // namespace
