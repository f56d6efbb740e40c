// The level grid: for a stored highest level, passed levels show the passed
// picture and their number, the next one the open picture and its number,
// the rest the locked picture and no number; a press hands over the level
// and its state.
#include "engine/ui/canvas.h"
#include "shell/data/data_save.h"
#include "shell/play/level_grid.h"
#include "tests/shell/play/play_stage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace play_level_grid_test {

using play::LevelState;

// Makes a one-pixel opaque grey picture. The tests compare pictures by address, so each call gives
// a distinct one.
std::shared_ptr<const engine::ImageData> Picture(std::uint8_t shade) {
    return engine::ImageData::make(1, 1, {shade, shade, shade, 255});
}

// Builds a grid of 12 levels and records each press. Tests set the highest passed level through
// Refresh, then read the picture and label of each cell.
class LevelGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = play_testing::AppWithScene([this](engine::World& world) {
            engine::GameObject& canvas = engine::createCanvas(world, "Canvas", 0).gameObject();
            auto& grid = play::BuildLevelGrid(canvas, "Grid", 12, {}, looks);
            grid.onPick = [this](int level, LevelState state) { picked.emplace_back(level, state); };
        });
        // Looked up once the app has built the scene; the pointer is valid only while that scene
        // lives.
        grid = app->world().find("Canvas/Grid")->getComponent<play::LevelGrid>();
    }
    std::string label(int level) { return app->text("Canvas/Grid/Content/Level" + std::to_string(level) + "/Image/Text"); }
    // Returns a bare pointer for comparison with looks; the picture stays owned by the image
    // component and the looks.
    const engine::ImageData* picture(int level) {
        engine::GameObject* face = app->world().find("Canvas/Grid/Content/Level" + std::to_string(level) + "/Image");
        return face->getComponent<engine::Image>()->picture.get();
    }

    play::LevelLooks looks{Picture(10), Picture(20), Picture(30)};
    std::unique_ptr<testing_support::TestApp> app;
    play::LevelGrid* grid = nullptr;
    std::vector<std::pair<int, LevelState>> picked;
};

TEST_F(LevelGridTest, TheLooksFollowTheStoredHighestLevel) {
    ASSERT_TRUE(grid);
    EXPECT_EQ(picture(1), looks.locked.get()) << "locked until the first refresh";
    // The id "9" must match the one in the identity below, or MaxLevel would read another game's
    // record.
    DataSave::SetMaxLeve("9", 4);
    grid->Refresh(play::LevelProgress({GameData::GameName::方块迷途, "9", "9", ""}).MaxLevel());
    for (int level = 1; level <= 12; ++level) {
        // With 4 stored, levels 1 to 4 are passed, 5 is open and 6 to 12 are locked.
        const auto* want = level <= 4 ? looks.passed.get() : level == 5 ? looks.open.get() : looks.locked.get();
        EXPECT_EQ(picture(level), want) << "level " << level;
        EXPECT_EQ(label(level), level <= 5 ? std::to_string(level) : "") << "level " << level;
    }
    grid->Refresh(12);  // everything passed: no level is open
    EXPECT_EQ(picture(12), looks.passed.get());
    // Level 13 follows the highest passed one but lies beyond the grid's 12, so it is locked and
    // not open.
    EXPECT_EQ(grid->StateOf(13), LevelState::Locked);
}

TEST_F(LevelGridTest, APressHandsOverTheLevelAndItsState) {
    grid->Refresh(4);
    // One level of each state; the locked one is reported too, leaving the game to decide what a
    // press on it means.
    for (int level : {2, 5, 7}) ASSERT_TRUE(app->tap("Canvas/Grid/Content/Level" + std::to_string(level)));
    EXPECT_EQ(picked, (std::vector<std::pair<int, LevelState>>{
                          {2, LevelState::Passed}, {5, LevelState::Open}, {7, LevelState::Locked}}));
}

}  // namespace play_level_grid_test
