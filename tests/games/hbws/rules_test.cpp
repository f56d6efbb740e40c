// The flip rule, the cell names and the steps kept by the tool, engine-free.
#include "games/hbws/rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hbws_rules_test {

using hbws::BlockSize;
using hbws::CubePos;

// Collects the cubes in the order ForEachFlipped hands them over, so front() is the first one
// visited and an empty result means that nothing flips.
std::vector<CubePos> Flipped(BlockSize size, CubePos p) {
    std::vector<CubePos> out;
    hbws::ForEachFlipped(size, p, [&](CubePos c) { out.push_back(c); });
    return out;
}

struct FlipCase {
    const char* what;
    BlockSize size;
    CubePos tap;
    // Counts the tapped cube as well, so the most a tap can reach is 7: itself and six neighbours.
    std::size_t flips;
};

class HbwsFlipCountTest : public ::testing::TestWithParam<FlipCase> {};

// Neighbours above and below, left and right, front and back, each only
// inside the block; nothing wraps, and nothing lies outside.
TEST_P(HbwsFlipCountTest, ATapFlipsItsCubeAndTheNeighboursInsideTheBlock) {
    const FlipCase& c = GetParam();
    const auto flipped = Flipped(c.size, c.tap);
    EXPECT_EQ(flipped.size(), c.flips);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(flipped.empty());
    EXPECT_EQ(flipped.front(), c.tap);
    for (const CubePos& p : flipped) {
        EXPECT_TRUE(hbws::Inside(c.size, p));
        // Steps along the axes added up: 0 for the tapped cube, 1 for a direct neighbour. A
        // diagonal one such as 1_1_0 seen from 0_0_0 gives 2 and fails.
        const int distance = std::abs(p.x - c.tap.x) + std::abs(p.y - c.tap.y) + std::abs(p.z - c.tap.z);
        EXPECT_LE(distance, 1) << hbws::CellName(p);
    }
}

// Each side of the block that the tap touches takes one off 7. TopInner loses the cube above, 6;
// BottomCorner loses three, 4; OneLayerCorner has nothing above or below and lacks one neighbour
// in x and one in z, 3.
INSTANTIATE_TEST_SUITE_P(Taps, HbwsFlipCountTest,
                         ::testing::Values(FlipCase{"BottomCorner", {3, 3, 3}, {0, 0, 0}, 4},
                                           FlipCase{"BottomEdge", {3, 3, 3}, {1, 0, 0}, 5},
                                           FlipCase{"TopInner", {3, 3, 3}, {1, 2, 1}, 6},
                                           FlipCase{"MiddleInner", {3, 3, 3}, {1, 1, 1}, 7},
                                           FlipCase{"FarTopCorner", {8, 6, 8}, {7, 5, 7}, 4},
                                           FlipCase{"OneLayerCorner", {4, 1, 4}, {3, 0, 0}, 3},
                                           FlipCase{"SingleCube", {1, 1, 1}, {0, 0, 0}, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// Valid indices run from 0 to 2, so 3 is the first one outside on each axis. No neighbour may flip
// either, although 2_0_0 beside 3_0_0 is in the block.
TEST(HbwsRulesTest, ATapOutsideTheBlockFlipsNothing) {
    for (CubePos p : {CubePos{-1, 0, 0}, CubePos{0, 3, 0}, CubePos{0, 0, 3}, CubePos{3, 0, 0}})
        EXPECT_TRUE(Flipped({3, 3, 3}, p).empty()) << hbws::CellName(p);
}

TEST(HbwsRulesTest, CellNamesReadBackAndNothingElseReadsAsACell) {
    EXPECT_EQ(hbws::CellName({3, 1, 4}), "3_1_4");
    EXPECT_EQ(hbws::ParseCellName("3_1_4"), (CubePos{3, 1, 4}));
    // A leading zero is accepted on reading, though the name is not what CellName writes for that
    // cube.
    EXPECT_EQ(hbws::ParseCellName("07_5_7"), (CubePos{7, 5, 7}));
    EXPECT_EQ(hbws::StepLayer("2_5_0"), 5);
    for (const char* bad : {"", "3_1", "3_1_4_1", "-1_0_0", "a_0_0", "3__4", "3_1_", " 3_1_4", "3_1_4 ", "99999_0_0",
                            "3/1/4"}) {
        EXPECT_FALSE(hbws::ParseCellName(bad)) << "\"" << bad << "\"";
        // StepLayer has to refuse the whole name, even where the middle part alone would read as a
        // layer, as in "a_0_0".
        EXPECT_FALSE(hbws::StepLayer(bad)) << "\"" << bad << "\"";
    }
}

// The tool keeps each cube tapped an odd number of times once, lowest layer
// first; the hint then switches once per layer.
TEST(HbwsRulesTest, TheTapsInEffectAreKeptOnceGroupedByLayer) {
    // 1_2_0 comes three times and stays, 0_0_0 comes twice and cancels out, the others come once.
    const std::vector<CubePos> taps{{1, 2, 0}, {0, 0, 0}, {2, 1, 2}, {1, 2, 0}, {3, 0, 1}, {1, 2, 0}, {0, 0, 0}, {2, 2, 2}};
    const std::vector<CubePos> kept{{3, 0, 1}, {2, 1, 2}, {1, 2, 0}, {2, 2, 2}};
    EXPECT_EQ(hbws::TapsInEffectByLayer(taps), kept);
    // The layers run 0 1 2 2: three groups, with the first counted as a switch too.
    EXPECT_EQ(hbws::LayerSwitches(kept), 3);
    EXPECT_EQ(hbws::LayerSwitches(taps), 8) << "layers 2 0 1 2 0 2 0 2: a switch at each change";
    EXPECT_TRUE(hbws::TapsInEffectByLayer({{1, 1, 1}, {1, 1, 1}}).empty());
}

}  // namespace hbws_rules_test
