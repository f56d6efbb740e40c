// The level-making tool with an authoring root: an 8 × 8 × 6 white block,
// every tap recorded, and the save button writing a level the game loads.
#include "games/hbws/cube_item.h"
#include "games/hbws/map_cub_control.h"
#include "games/hbws/map_star.h"
#include "tests/games/hbws/support/hbws_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <tuple>
#include <sstream>

namespace hbws_tool_test {

using hbws_test::CubePos;
using hbws_test::HbwsStage;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lowest layer first, then z, then x, as HbwsStage::black lists them.
std::vector<CubePos> Sorted(std::vector<CubePos> cubes) {
    std::sort(cubes.begin(), cubes.end(), [](const CubePos& a, const CubePos& b) {
        return std::tie(a.y, a.z, a.x) < std::tie(b.y, b.z, b.x);
    });
    return cubes;
}

class HbwsToolTest : public ::testing::Test {
protected:
    hbws_test::StageSetup withAuthoring() {
        hbws_test::StageSetup setup;
        setup.authoring = authoring.path();
        return setup;
    }
    // Types `typed`, presses save; true when level `number`'s file is there.
    bool save(const std::string& typed, const std::string& number) {
        hbws::MapCubControl::nInstace->levelNumber->setText(typed);
        return stage.app().tap("Canvas/ToolPanel/SaveBtn") && std::filesystem::exists(file(number));
    }
    std::filesystem::path file(const std::string& n) {
        return authoring.path() / "Gamehbws" / ("CubeMap" + n + ".json");
    }
    testing_support::TempDir authoring;
    HbwsStage stage{withAuthoring()};
};

TEST_F(HbwsToolTest, TheBlockIs384WhiteCubesNamedByXLayerAndZ) {
    EXPECT_EQ(stage.game().NowLevel, 1);
    EXPECT_EQ(stage.game().items.size(), 8u);
    ASSERT_EQ(stage.game().cubeItems.size(), 384u) << "no level was loaded, the tool's block was built";
    EXPECT_EQ(stage.size(), (hbws::BlockSize{8, 6, 8}));
    EXPECT_TRUE(stage.black().empty());
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            for (int z = 0; z < 8; ++z) {
                const hbws::CubeItem* cube = stage.game().CubeAt(x, y, z);
                ASSERT_TRUE(cube) << x << y << z;
                EXPECT_EQ(cube->gameObject().name(), hbws::CellName({x, y, z}));
                EXPECT_EQ(cube->gameObject().parent()->parent()->name(), std::to_string(y)) << "in layer " << y;
            }
    const auto* root = hbws::MapStar::nInstace->gameObject().findChild("5");
    ASSERT_TRUE(root);
    EXPECT_FLOAT_EQ(root->localPosition().y, 10) << "layers 2 apart";
    EXPECT_EQ(stage.viewsDisagree(), "");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(stage.app().active(std::string(hbws_test::kColumn) + "/LayerBtn" + std::to_string(i)));
}

// Taps are recorded as they come, twice when a cell is tapped twice; the
// save keeps the cells tapped an odd number of times, once, lowest layer
// first, and the saved level loads (the authored file before the shipped
// one) and plays back to white by its stored steps.
TEST_F(HbwsToolTest, TapsAreRecordedAndTheSaveLoadsBackAsALevel) {
    auto& star = *hbws::MapStar::nInstace;
    ASSERT_TRUE(stage.pressLayer(2));
    ASSERT_TRUE(stage.tap({3, 2, 4}));
    ASSERT_TRUE(stage.tap({3, 2, 4}));
    EXPECT_EQ(star.bzSave, (std::vector<std::string>{"3_2_4", "3_2_4"}));
    EXPECT_TRUE(stage.app().active("Canvas/GameOver")) << "white again: the pass runs as in play";
    stage.closeAdverts();
    stage.app().world().find("Canvas/GameOver")->setActive(false);

    ASSERT_TRUE(stage.tap({7, 2, 7}));
    ASSERT_TRUE(stage.pressLayer(0));
    ASSERT_TRUE(stage.tap({0, 0, 0}));
    ASSERT_TRUE(stage.tap({5, 0, 1}));
    ASSERT_TRUE(stage.tap({5, 0, 1}));
    const auto made = stage.black();
    ASSERT_TRUE(save("7", "7")) << stage.app().text("Canvas/ToolPanel/Status");
    std::string error;
    const auto saved = hbws::ParseLevel(ReadFile(file("7")), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->bzSave, (std::vector<std::string>{"0_0_0", "7_2_7"}));
    EXPECT_EQ(Sorted(saved->blackCubes()), Sorted(made));
    EXPECT_EQ(saved->mapSize, (hbws::BlockSize{8, 6, 8}));

    hbws::MapCubControl::nInstace->levelNumber->setText("7");
    ASSERT_TRUE(stage.app().tap("Canvas/ToolPanel/LoadBtn"));
    stage.app().frames(3);
    EXPECT_EQ(stage.game().NowLevel, 7);
    EXPECT_EQ(stage.black(), made);
    EXPECT_EQ(stage.viewsDisagree(), "");
    for (const auto& step : saved->steps()) {
        ASSERT_TRUE(stage.show(step.y));
        ASSERT_TRUE(stage.tap(step));
    }
    EXPECT_TRUE(stage.game().isOver());
}

TEST_F(HbwsToolTest, OnlyALevelNumberOfDigitsIsSavedUnder) {
    // The entry takes digits only; of those, only 1 to 9999 make a level number.
    for (const char* typed : {"", "0", "0000"}) {
        hbws::MapCubControl::nInstace->levelNumber->setText(typed);
        EXPECT_FALSE(hbws::MapCubControl::nInstace->SaveClick()) << "\"" << typed << "\"";
    }
    EXPECT_FALSE(std::filesystem::exists(authoring.path() / "Gamehbws"));
    EXPECT_TRUE(save("0012", "12")) << "read as 12";
}

// Without an authoring root there is no tool: a level loads, taps record nothing.
TEST(HbwsWithoutAuthoringTest, PlayersNeverSeeTheTool) {
    HbwsStage stage;
    EXPECT_FALSE(stage.app().world().find("Canvas/ToolPanel"));
    EXPECT_FALSE(hbws::MapCubControl::nInstace);
    const auto steps = hbws::MapStar::nInstace->bzSave;
    ASSERT_TRUE(stage.tap({0, 0, 0}));
    EXPECT_EQ(hbws::MapStar::nInstace->bzSave, steps);
}

}  // namespace hbws_tool_test
