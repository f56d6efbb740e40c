// The block through the real scene: taps on the click cells flip cubes by
// the rule, the panel and every layer map follow at once, the pass test runs
// after taps only; the layer column's labels, order, hidden buttons and
// highlight.
#include "games/hbws/l_control.h"
#include "games/hbws/xs_control.h"
#include "tests/games/hbws/support/hbws_stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hbws_board_test {

using hbws_test::BlockSize;
using hbws_test::CubePos;
using hbws_test::HbwsStage;

// A 3 × 3 × 3 block with no black cube but one far corner (so it is not
// passed while the taps are tried), and its solution.
hbws_test::StageSetup WhiteCube() {
    hbws_test::StageSetup setup;
    setup.levels[1] = hbws_test::LevelText({3, 3, 3}, {{2, 2, 2}}, {});
    return setup;
}

std::vector<CubePos> Without(std::vector<CubePos> cubes, CubePos p) {
    cubes.erase(std::remove(cubes.begin(), cubes.end(), p), cubes.end());
    return cubes;
}

struct FlipCase {
    const char* what;
    CubePos tap;
    std::vector<CubePos> flipped;  // the cubes turned black, lowest layer first
};

class HbwsFlipTest : public ::testing::TestWithParam<FlipCase> {};

TEST_P(HbwsFlipTest, ATapFlipsTheCubeAndItsNeighboursOnEveryView) {
    const FlipCase& c = GetParam();
    HbwsStage stage(WhiteCube());
    ASSERT_TRUE(stage.show(c.tap.y));
    ASSERT_EQ(stage.panelLayer(), c.tap.y);
    ASSERT_TRUE(stage.tap(c.tap));
    EXPECT_EQ(Without(stage.black(), {2, 2, 2}), c.flipped);
    EXPECT_EQ(stage.viewsDisagree(), "") << "the panel and the maps show the new colours at once";
    ASSERT_EQ(stage.game().djList.size(), 1u);
    EXPECT_EQ(stage.game().djList[0], (engine::Vec3{static_cast<float>(c.tap.x), static_cast<float>(c.tap.y), 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Taps, HbwsFlipTest,
    ::testing::Values(FlipCase{"BottomCorner", {0, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
                      FlipCase{"BottomEdge", {1, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 1}, {1, 1, 0}}},
                      FlipCase{"TopInner",
                               {1, 2, 1},
                               {{1, 1, 1}, {1, 2, 0}, {0, 2, 1}, {1, 2, 1}, {2, 2, 1}, {1, 2, 2}}},
                      FlipCase{"MiddleInner",
                               {1, 1, 1},
                               {{1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {1, 1, 2}, {1, 2, 1}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(HbwsBoardTest, TwoTapsOnOneCellRestoreEveryCubeAndEveryView) {
    HbwsStage stage;
    stage.load(31);  // 5 × 5 × 4
    const auto before = stage.black();
    ASSERT_TRUE(stage.pressLayer(2));
    ASSERT_TRUE(stage.tap({2, 2, 3}));
    EXPECT_NE(stage.black(), before);
    ASSERT_TRUE(stage.tap({2, 2, 3}));
    EXPECT_EQ(stage.black(), before);
    EXPECT_EQ(stage.viewsDisagree(), "");
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));
}

// A block white at load is not passed by loading it, nor by a tap that
// leaves cubes black; the tap that makes it white again passes it.
TEST(HbwsBoardTest, AnAllWhiteBlockPassesOnlyAfterATap) {
    hbws_test::StageSetup setup;
    setup.levels[1] = hbws_test::LevelText({3, 2, 3}, {}, {});
    HbwsStage stage(setup);
    stage.app().frames(10);
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));
    ASSERT_TRUE(stage.tap({1, 0, 1}));
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));
    ASSERT_TRUE(stage.tap({1, 0, 1}));
    EXPECT_TRUE(stage.app().active("Canvas/GameOver"));
}

// Labels "1 层" …, the top shown button the highest layer and layer 0 the
// last button; buttons past the block's layers hidden; the pressed one
// larger, the rest at their size.
TEST(HbwsBoardTest, TheLayerColumnShowsTheBlocksLayersTopDown) {
    HbwsStage stage;
    auto& column = *hbws::xsControl::nInstace;
    const int count = static_cast<int>(column.btnList.size());
    ASSERT_EQ(count, hbws::kMaxLayers);
    for (int level : {1, 7, 31, 53}) {
        SCOPED_TRACE("level " + std::to_string(level));
        stage.load(level);
        const int layers = stage.size().y;
        for (int i = 0; i < count; ++i) {
            const std::string path = std::string(hbws_test::kColumn) + "/LayerBtn" + std::to_string(i);
            const int layer = count - 1 - i;
            EXPECT_EQ(stage.app().active(path), layer < layers) << path;
            if (layer < layers) {
                EXPECT_EQ(stage.app().text(path + "/Text"), std::to_string(layer + 1) + " 层");
            }
        }
        EXPECT_EQ(stage.panelLayer(), 0) << "the panel opens on the lowest layer";
    }
    ASSERT_TRUE(stage.pressLayer(3));
    EXPECT_EQ(stage.panelLayer(), 3);
    for (int i = 0; i < count; ++i) {
        const float scale = column.btnList[static_cast<std::size_t>(i)]->gameObject().localScale().x;
        EXPECT_FLOAT_EQ(scale, i == stage.buttonOf(3) ? 1.1f : 1.0f) << "button " << i;
    }
    EXPECT_EQ(stage.viewsDisagree(), "");
}

}  // namespace hbws_board_test
