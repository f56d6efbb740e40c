// The settings records read from Settings/*.json through their tables: the
// shipped files read whole without a word in the log, and a misspelt,
// mistyped or out-of-range member keeps the record's default, logged.
#include "engine/res/resources.h"
#include "games/slidebox/game/init_data.h"
#include "games/slidebox/installers/game_settings_installer.h"
#include "games/slidebox/installers/leader_board_settings_installer.h"
#include "games/slidebox/installers/menu_setting_installer.h"
#include "games/slidebox/installers/settings_section.h"
#include "games/slidebox/installers/sharing_settings_installer.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace slidebox_settings_files_test {
namespace {

using namespace slidebox;

// The capture has to exist before the first Load, or warnings logged while reading would be
// missed.
TEST(SettingsFiles, TheShippedFilesReadWholeWithoutALogLine) {
    testing_support::LogCapture log;
    engine::Resources resources(PUZZLES_RESOURCE_DIR);
    auto game = GameSettingsInstaller::Load(&resources);
    auto menu = MenuSettingInstaller::Load(&resources);
    auto boards = LeaderBoardSettingsInstaller::Load(&resources);
    auto sharing = SharingSettingsInstaller::Load(&resources);
    // The constructor itself reads the rating and advertising records, so it must run before the
    // log is checked.
    InitData data(&resources);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.at(spdlog::level::warn).empty()) << log.at(spdlog::level::warn).front();
    EXPECT_TRUE(log.at(spdlog::level::err).empty()) << log.at(spdlog::level::err).front();

    // A few values against what the files say.
    EXPECT_EQ(game->gameFieldManager.cellsQTY, 64);
    EXPECT_FLOAT_EQ(game->squareManager.timeMove, 0.2f);
    EXPECT_TRUE(game->levelManager.isCheckLevel);
    // A non-null sound shows that the file's reference was resolved through the resources, not
    // just read as text.
    EXPECT_NE(game->levelManager.auLvlComplete.Sound, nullptr);
    EXPECT_FLOAT_EQ(game->levelManager.auLvlComplete.Volume, 0.8f);
    EXPECT_FLOAT_EQ(game->gameCtrl.waitTimeAfterCom, 0.6f);
    EXPECT_FLOAT_EQ(game->levelManager.editorSettings.NormalTeleport1.r, 0.31f);
    EXPECT_FALSE(boards->leaderBoards.achievements.empty());
    EXPECT_FALSE(sharing->shareSettings.gameName.empty());
    EXPECT_EQ(data.rateData.afterLevel, 5);
    EXPECT_EQ(data.adsData.interAdFreq, 3);
}

TEST(SettingsFiles, AWrongMemberKeepsTheDefaultAndSaysWhy) {
    // An installer that has read nothing supplies the expected values, so changing a default in
    // the code needs no change here.
    const GameSettingsInstaller defaults;
    // Each text becomes the content of the squareManager section. The first one pairs a valid
    // member with a misspelt one, to show that the bad neighbour neither blocks nor overwrites the
    // good value.
    struct Case {
        const char* squareManager;  // the section's members
        const char* logged;
    } cases[] = {
        {R"({"timeMove": 0.5, "timeMov": 0.4})", "squareManager.timeMov is not a setting of the game"},
        {R"({"timeMove": 0})", "squareManager.timeMove should be within"},
        {R"({"timeMove": "fast"})", "squareManager.timeMove should be a number"},
        {R"({"transparency": 1.5})", "squareManager.transparency should be within"},
    };
    // Capture and installer are made anew for each case; otherwise a message or value left by an
    // earlier case could satisfy a later check.
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        GameSettingsInstaller installer;
        // For the second case this gives {"squareManager": {"timeMove": 0}}.
        const std::string text = std::string(R"({"squareManager": )") + c.squareManager + "}";
        installer.Read(SettingsSection::FromText(text, "Settings/GameSettings"), nullptr);
        EXPECT_TRUE(log.contains(c.logged)) << c.squareManager;
        // Only the first text contains "0.5", so timeMove is expected to be 0.5 there and the
        // default in the other three. The 1.5 of the last case does not match the search.
        const bool movedOnPurpose = std::string(c.squareManager).find("0.5") != std::string::npos;
        EXPECT_FLOAT_EQ(installer.squareManager.timeMove, movedOnPurpose ? 0.5f : defaults.squareManager.timeMove)
            << c.squareManager;
        // No case gives a usable transparency: three leave it out and the last is out of range, so
        // the default must stand in all four.
        EXPECT_FLOAT_EQ(installer.squareManager.transparency, defaults.squareManager.transparency) << c.squareManager;
    }

    // The same rules at two depths: a wrong value inside a known section, and a section whose own
    // name is misspelt. The first is logged under its section and the second under the source name
    // passed to FromText.
    testing_support::LogCapture log;
    MenuSettingInstaller menu;
    menu.Read(SettingsSection::FromText(R"({"menuHandler": {"qtyBtnInColumns": 4.5}, "menuHandlr": {}})",
                                        "Settings/MenuSettings"));
    // 4.5 must be refused outright; rounding it to 4 or 5 would quietly change the layout of the
    // level list.
    EXPECT_EQ(menu.menuHandler.qtyBtnInColumns, MenuHandler::Settings{}.qtyBtnInColumns);
    EXPECT_TRUE(log.contains("menuHandler.qtyBtnInColumns should be a whole number"));
    EXPECT_TRUE(log.contains("Settings/MenuSettings: menuHandlr is not a setting of the game"));
}

}  // namespace
}  // namespace slidebox_settings_files_test
