// The flip rule, undo and the pass test on the real scene, by taps on the
// boards as a player makes them.
#include "tests/games/hbdd/support/hbdd_stage.h"

#include <gtest/gtest.h>

namespace hbdd_board_rules_test {

using hbdd_test::CellPos;
using hbdd_test::HbddStage;
using hbdd_test::Picture;

int Differences(const Picture& a, const Picture& b) {
    int n = 0;
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < a[r].size(); ++c) n += a[r][c] != b[r][c];
    return n;
}

struct FlipCase {
    const char* what;
    int level;
    CellPos tap;
    Picture after;  // the play board after the tap on an all-white board
};

class HbddFlipRuleTest : public ::testing::TestWithParam<FlipCase> {};

// A corner flips 3 cells, an edge cell 4, an inner cell 5, on small and
// large boards; the board does not wrap.
TEST_P(HbddFlipRuleTest, ATapFlipsTheCellAndItsOrthogonalNeighbours) {
    const FlipCase& c = GetParam();
    HbddStage stage;
    stage.game().Loadleve(c.level);
    stage.app().frames(2);
    ASSERT_EQ(stage.size(), static_cast<int>(c.after.size()));
    const Picture white(c.after.size(), std::string(c.after.size(), '.'));
    ASSERT_EQ(stage.play(), white) << "the play board starts white";
    const Picture target = stage.target();

    stage.tapPlay(c.tap);
    EXPECT_EQ(stage.play(), c.after);
    EXPECT_EQ(stage.target(), target) << "the target board never changes";
    ASSERT_EQ(stage.game().djList.size(), 1u);
    EXPECT_EQ(stage.game().djList[0], (engine::Vec2{static_cast<float>(c.tap.x), static_cast<float>(c.tap.y)}));
}

INSTANTIATE_TEST_SUITE_P(
    Taps, HbddFlipRuleTest,
    ::testing::Values(FlipCase{"Corner3x3", 2, {0, 0}, {"##.", "#..", "..."}},
                      FlipCase{"Edge3x3", 2, {1, 2}, {"...", ".#.", "###"}},
                      FlipCase{"Inner3x3", 2, {1, 1}, {".#.", "###", ".#."}},
                      FlipCase{"FarCorner7x7", 100, {6, 6},
                               {".......", ".......", ".......", ".......", ".......", "......#", ".....##"}},
                      FlipCase{"LeftEdge7x7", 100, {0, 3},
                               {".......", ".......", "#......", "##.....", "#......", ".......", "......."}},
                      FlipCase{"Inner7x7", 100, {3, 3},
                               {".......", ".......", "...#...", "..###..", "...#...", ".......", "......."}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(HbddBoardRulesTest, TwoTapsOnOneCellCancelAndTwoUndosLeaveTheBoardAsItWas) {
    HbddStage stage;
    stage.game().Loadleve(29);  // 5 × 5
    stage.app().frames(2);
    stage.tapPlay({4, 2});
    const Picture afterOne = stage.play();
    stage.tapPlay({2, 2});
    const Picture before = stage.play();
    ASSERT_EQ(Differences(afterOne, before), 5);

    stage.tapPlay({0, 2});
    stage.tapPlay({0, 2});
    EXPECT_EQ(stage.play(), before) << "flipping twice restores every cell";
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));

    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/CXBtn"));
    EXPECT_EQ(Differences(stage.play(), before), 4) << "one undo takes back the second tap (an edge cell)";
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/CXBtn"));
    EXPECT_EQ(stage.play(), before);
    // Undo goes on back through the earlier taps, one at a time, then stops.
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/CXBtn"));
    EXPECT_EQ(stage.play(), afterOne);
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/CXBtn"));
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/CXBtn"));
    EXPECT_EQ(stage.play(), Picture(5, "....."));
    EXPECT_TRUE(stage.game().djList.empty());
}

TEST(HbddBoardRulesTest, TapsOnTheTargetBoardDoNothing) {
    HbddStage stage;
    stage.game().Loadleve(13);  // 4 × 4
    stage.app().frames(2);
    const Picture target = stage.target();
    for (CellPos p : {CellPos{0, 0}, CellPos{1, 2}, CellPos{3, 3}}) stage.tapTarget(p);
    EXPECT_EQ(stage.target(), target);
    EXPECT_EQ(stage.play(), Picture(4, "...."));
    EXPECT_TRUE(stage.game().djList.empty()) << "nothing is recorded for undo";
}

// A white target is not passed by loading the level, only by the first tap
// that leaves the play board white again.
TEST(HbddBoardRulesTest, AnAllWhiteTargetIsPassedOnlyByATap) {
    hbdd_test::StageSetup setup;
    setup.levels[1] = hbdd_test::LevelText({"...", "...", "..."}, {});
    HbddStage stage(setup);
    ASSERT_EQ(stage.game().dicLeve, 1);
    stage.app().frames(10);
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));

    stage.tapPlay({1, 1});
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));
    stage.tapPlay({1, 1});
    EXPECT_TRUE(stage.app().active("Canvas/GameOver"));
    EXPECT_EQ(stage.storedInt("MaxLeve6"), 1);
}

// Playing a level's stored solution passes it, whatever the size.
TEST(HbddBoardRulesTest, TheStoredSolutionPassesItsLevel) {
    for (int level : {2, 28, 74, 100}) {
        HbddStage stage;
        stage.game().Loadleve(level);
        stage.app().frames(2);
        stage.playSolution();
        EXPECT_EQ(stage.play(), stage.target()) << "level " << level;
        EXPECT_TRUE(stage.app().active("Canvas/GameOver")) << "level " << level;
    }
}

}  // namespace hbdd_board_rules_test
