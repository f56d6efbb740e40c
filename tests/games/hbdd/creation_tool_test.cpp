// The creation tool with an authoring root: an empty board of any size, taps
// recorded as the solution, and the save button writing a level the game
// then loads and plays.
#include "games/hbdd/creat_map.h"
#include "games/hbdd/map_data.h"
#include "tests/games/hbdd/support/hbdd_stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace hbdd_creation_tool_test {

using hbdd::CreatMap;
using hbdd_test::CellPos;
using hbdd_test::HbddStage;
using hbdd_test::Picture;

constexpr const char* kTool = "Canvas/CreatPanel";

CreatMap& Tool(HbddStage& stage) { return *stage.app().world().find(kTool)->getComponent<CreatMap>(); }

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene run with an authoring root of its own.
class HbddCreationToolTest : public ::testing::Test {
protected:
    hbdd_test::StageSetup withAuthoring() {
        hbdd_test::StageSetup setup;
        setup.authoring = authoring.path();
        return setup;
    }
    testing_support::TempDir authoring;
    HbddStage stage{withAuthoring()};
};

TEST_F(HbddCreationToolTest, TheBoardMadeIsSavedAsALevelTheGameLoadsAndPlays) {
    auto& app = stage.app();
    ASSERT_TRUE(app.active(kTool)) << "the tool opens with an authoring root";
    EXPECT_EQ(stage.game().dicLeve, 0) << "no level is loaded in creation mode";

    Tool(stage).nInput->setText("4");
    ASSERT_TRUE(app.tap(std::string(kTool) + "/CreateBtn"));
    app.frames(2);
    ASSERT_EQ(stage.size(), 4);
    EXPECT_TRUE(stage.game().IsCrete());
    EXPECT_EQ(stage.play(), Picture(4, "...."));

    stage.tapPlay({0, 0});
    stage.tapPlay({2, 1});
    stage.tapPlay({3, 3});
    ASSERT_TRUE(app.tap("Canvas/StagePanel/Controls/CXBtn"));  // takes back (3, 3)
    stage.tapPlay({1, 3});
    stage.tapPlay({2, 2});
    stage.tapPlay({2, 2});  // back as it was
    EXPECT_FALSE(app.active("Canvas/GameOver")) << "no pass test while creating";
    const Picture made = stage.play();
    EXPECT_EQ(hbdd::MapData::nInstace->bzSave.size(), 6u) << "every tap is recorded, undo or not";

    Tool(stage).loadInput->setText("7");
    ASSERT_TRUE(app.tap(std::string(kTool) + "/SaveBtn"));
    const auto file = authoring.path() / "Gamehbdd" / "Map7.json";
    ASSERT_TRUE(std::filesystem::exists(file)) << app.text(std::string(kTool) + "/Status");
    std::string error;
    const auto saved = hbdd::ParseLevel(ReadFile(file), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->size(), 4);
    EXPECT_EQ(saved->solution, (std::vector<CellPos>{{0, 0}, {2, 1}, {1, 3}})) << "the taps in effect";
    EXPECT_FLOAT_EQ(saved->scale, hbdd::FitScale(4, hbdd::kBoardSide));

    // The authored file wins over the shipped level 7.
    ASSERT_TRUE(app.tap(std::string(kTool) + "/LoadBtn"));
    app.frames(2);
    EXPECT_EQ(stage.game().dicLeve, 7);
    EXPECT_EQ(stage.target(), made);
    EXPECT_FALSE(stage.game().IsCrete());
    stage.playSolution();
    EXPECT_TRUE(app.active("Canvas/GameOver"));
}

TEST_F(HbddCreationToolTest, ASaveNeedsALevelNumberAndABoard) {
    CreatMap& tool = Tool(stage);
    tool.loadInput->setText("3");
    EXPECT_FALSE(tool.SaveMapClick()) << "nothing made yet";
    tool.nInput->setText("3");
    tool.CreateMapClick();
    stage.app().frames(2);
    tool.loadInput->setText("0");
    EXPECT_FALSE(tool.SaveMapClick());
    EXPECT_FALSE(std::filesystem::exists(authoring.path() / "Gamehbdd"));
    tool.loadInput->setText("3");
    EXPECT_TRUE(tool.SaveMapClick());
    EXPECT_TRUE(std::filesystem::exists(authoring.path() / "Gamehbdd" / "Map3.json"));
}

// The level number is a number, never a path.
TEST(HbddLevelNumberTest, OnlyDigitsMakeALevelNumber) {
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    for (const Case& c : {Case{"12", 12}, Case{"007", 7}, Case{"9999", 9999}, Case{"0", std::nullopt},
                          Case{"10000", std::nullopt}, Case{"", std::nullopt}, Case{"-3", std::nullopt},
                          Case{"../3", std::nullopt}, Case{"3/../../x", std::nullopt}, Case{"3 ", std::nullopt},
                          Case{"99999999999", std::nullopt}})
        EXPECT_EQ(CreatMap::ParseLevelNumber(c.text), c.number) << "\"" << c.text << "\"";
}

// Five quick taps on the title close the tool and play a level; five more open it again.
TEST_F(HbddCreationToolTest, TheTitleSwitchesBetweenTheToolAndPlay) {
    auto& app = stage.app();
    const std::string title = "Canvas/StagePanel/TitleBar/Title";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app.tap(title));
    app.frames(2);
    EXPECT_FALSE(app.active(kTool));
    EXPECT_EQ(stage.game().dicLeve, 1);
    EXPECT_FALSE(stage.game().IsCrete());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app.tap(title));
    app.frames(2);
    EXPECT_TRUE(app.active(kTool));
    EXPECT_TRUE(stage.game().IsCrete());
}

// Without an authoring root there is no tool and the title is only a title.
TEST(HbddWithoutAuthoringTest, PlayersNeverSeeTheTool) {
    HbddStage stage;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/TitleBar/Title"));
    EXPECT_FALSE(stage.app().active(kTool));
    EXPECT_EQ(stage.game().dicLeve, 1);
}

}  // namespace hbdd_creation_tool_test
