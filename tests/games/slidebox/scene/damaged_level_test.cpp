// A damaged level file in a copied resource folder: the level of that number
// is shown as unavailable, and every other level keeps its number, its board
// and its stored progress (statuses are stored by level number).
#include "slidebox_stage.h"
#include "solutions_for_tests.h"

#include "engine/ui/button.h"
#include "games/slidebox/menu/menu_state_level_choose.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"
#include "tools/slidebox/level_file.h"
#include "tools/slidebox/solutions_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace slidebox_damaged_level_test {

namespace fs = std::filesystem;
using slidebox::LevelStatus;
using slidebox::PrefsCenter;
using slidebox_scene_testing::SlideboxStage;

TEST(DamagedLevelFile, LeavesAGapAndTheLaterLevelsKeepTheirNumbersAndProgress) {
    testing_support::ScratchDir copy;
    const fs::path resources = copy.path() / "resources";
    fs::copy(PUZZLES_RESOURCE_DIR, resources, fs::copy_options::recursive);
    {
        // Cut in the middle, as an interrupted copy leaves it.
        std::ifstream in(resources / "Levels" / "Level03.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(resources / "Levels" / "Level03.json", std::ios::trunc) << text.substr(0, text.size() / 2);
    }
    testing_support::LogCapture log;
    SlideboxStage stage([&](ProgramOptions& o) { o.resources = resources; });
    for (int n = 1; n <= 5; ++n) PrefsCenter::SetLevelStatus(n, LevelStatus::Passed);
    PrefsCenter::SetLevelStatus(6, LevelStatus::UnLocked);
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
    stage.world().loadScene(9);  // the list reads the statuses afresh
    stage.app.frames(2);

    EXPECT_TRUE(log.contains("Level file Levels/Level03 is damaged"));
    auto& levels = stage.service<slidebox::LevelManager>();
    const int shippedCount = static_cast<int>(slidebox_tools::LoadLevelFolder(
                                                  (fs::path(PUZZLES_RESOURCE_DIR) / "Levels").string())
                                                  .size());
    ASSERT_GT(shippedCount, 3);
    ASSERT_EQ(levels.LevelsQty(), shippedCount);
    EXPECT_FALSE(levels.IsLevelAvailable(3));
    for (int n = 4; n <= shippedCount; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const slidebox::LevelData* level = levels.Level(n);
        ASSERT_NE(level, nullptr);
        const slidebox_tools::LevelFile shipped = slidebox_tools::LoadLevelFile(
            (fs::path(PUZZLES_RESOURCE_DIR) / "Levels" / (slidebox::LevelFileName(n) + ".json")).string());
        EXPECT_EQ(level->levelNumber, n);
        EXPECT_EQ(level->rows, shipped.rows);
        EXPECT_EQ(level->columns, shipped.columns);
        EXPECT_EQ(slidebox::WriteLevel(*level), slidebox::WriteLevel(shipped));
    }

    // The list: level 3 faded and closed whatever is stored for it; the others by their own statuses.
    const auto& menu = stage.service<slidebox::MenuHandler>();
    const auto& colours = stage.service<slidebox::MenuStateLevelChoose::Settings>();
    struct Look {
        int level;
        engine::Color colour;
        bool pressable;
    };
    const Look looks[] = {{2, colours.passedLevel, true},  {3, colours.lockedLevel.withAlpha(0.4f), false},
                          {4, colours.passedLevel, true},  {5, colours.passedLevel, true},
                          {6, colours.unclockedLevel, true}, {7, colours.lockedLevel, false}};
    for (const Look& look : looks) {
        const slidebox::BtnChooseLevel& button = menu.BtnsChooseLvl.at(static_cast<std::size_t>(look.level) - 1);
        EXPECT_EQ(button.Number(), look.level);
        EXPECT_EQ(button.img->color(), look.colour) << "level " << look.level;
        EXPECT_EQ(button.btn->interactable(), look.pressable) << "level " << look.level;
    }
    EXPECT_EQ(PrefsCenter::GetLevelStatus(3), LevelStatus::Passed) << "the stored progress of level 3 is kept";

    // Level 5 from the list is Level05.json: its shortest solution solves it and it stays passed.
    ASSERT_TRUE(stage.OpenLevel(5));
    for (const auto& tap : slidebox_scene_testing::SolutionOfLevel(5)) ASSERT_TRUE(stage.TapSquare(tap.row, tap.column));
    ASSERT_TRUE(stage.WaitForLevelComplete());
    EXPECT_EQ(PrefsCenter::GetLevelStatus(5), LevelStatus::Passed);
    EXPECT_EQ(PrefsCenter::GetLevelStatus(6), LevelStatus::UnLocked);

    // Level 2 completed: the next-level button does not lead into the gap.
    ASSERT_TRUE(stage.app.tap(slidebox_scene_testing::kLevelComplete + "ObjectsHolder/BtnSelectLevel"));
    ASSERT_TRUE(stage.OpenLevel(2));
    for (const auto& tap : slidebox_scene_testing::SolutionOfLevel(2)) ASSERT_TRUE(stage.TapSquare(tap.row, tap.column));
    ASSERT_TRUE(stage.WaitForLevelComplete());
    EXPECT_FALSE(stage.app.active(slidebox_scene_testing::kLevelComplete + "ObjectsHolder/BtnNextLevel"));
}

}  // namespace slidebox_damaged_level_test
