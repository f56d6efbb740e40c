// Settings/MenuSettings.json with qtyBtnInColumns 0 (inside the file's range
// 0..20): the level list is laid out one button a row, logged, and a level
// opens from it, instead of a list with no buttons at all.
#include "slidebox_stage.h"

#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace slidebox_menu_settings_zero_test {

namespace fs = std::filesystem;
using slidebox_scene_testing::SlideboxStage;

TEST(MenuSettingsZero, AListOfNoButtonsARowIsReadAsOneARowAndLevelOneOpens) {
    testing_support::ScratchDir authoring;
    fs::create_directories(authoring.path() / "Settings");
    {
        std::ifstream in(fs::path(PUZZLES_RESOURCE_DIR) / "Settings" / "MenuSettings.json");
        const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string zero = std::regex_replace(shipped, std::regex(R"("qtyBtnInColumns": *\d+)"),
                                                    R"("qtyBtnInColumns": 0)");
        ASSERT_NE(zero, shipped);
        std::ofstream(authoring.path() / "Settings" / "MenuSettings.json") << zero;
    }
    testing_support::LogCapture log;
    SlideboxStage stage([&](ProgramOptions& o) { o.authoring = authoring.path(); });

    EXPECT_TRUE(log.contains("menuHandler.qtyBtnInColumns is 0; read as 1")) << "the log says what was read";
    EXPECT_FALSE(log.contains("QtyBtnInColumns == 0"));
    const auto& menu = stage.service<slidebox::MenuHandler>();
    ASSERT_EQ(static_cast<int>(menu.BtnsChooseLvl.size()), stage.service<slidebox::LevelManager>().LevelsQty())
        << "every level has its button";
    // One a row: the buttons of levels 1 and 2 stand one above the other.
    const auto* first = stage.world().find(SlideboxStage::LevelButton(1));
    const auto* second = stage.world().find(SlideboxStage::LevelButton(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->localPosition().x, second->localPosition().x);
    EXPECT_GT(first->localPosition().y, second->localPosition().y);
    EXPECT_TRUE(stage.OpenLevel(1));
}

}  // namespace slidebox_menu_settings_zero_test
