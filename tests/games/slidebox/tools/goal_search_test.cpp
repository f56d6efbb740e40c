// Placing a hard level's stars: an arrangement of squares found by the
// layout search at depth d is solved in exactly d taps, the search's limit
// keeps only exact depths, and a blocked cell that holds a group back is seen.
#include "board_text.h"
#include "tools/slidebox/goal_search.h"
#include "tools/slidebox/moves.h"
#include "tools/slidebox/solver.h"

#include <gtest/gtest.h>

namespace slidebox_tools_test {
namespace {

// The layout with stars where `goal` has its squares.
LevelFile withStarsAt(LevelFile level, const Board& board, const BoardState& goal) {
    for (const Square& square : goal.squares) {
        LevelEntry& entry = level.levelSqs[square.cell];
        entry.block = Block::Star;
        entry.color = board.palette()[square.color];
    }
    return level;
}

TEST(GoalSearch, EveryArrangementFoundAtADepthIsSolvedInThatManyTaps) {
    const LevelFile layout = levelFromText({
        "R> .. Dv .. ..",
        ".. G^ .. ## ..",
        "D^ .. B< .. D<",
        ".. .. .. .. ..",
    });
    const Board board(layout);
    GoalSearchResult found = SearchGoals(board, 100'000);
    ASSERT_TRUE(found.complete);
    ASSERT_GE(found.byDepth.size(), 4u) << "a layout with some room to move";
    int checked = 0;
    for (std::size_t depth = 1; depth < found.byDepth.size(); ++depth) {
        for (std::size_t i = 0; i < found.byDepth[depth].size() && i < 3; ++i) {
            const GoalCandidate& goal = found.byDepth[depth][i];
            EXPECT_EQ(goal.depth, static_cast<int>(depth));
            Solution shortest = SolveLevel(withStarsAt(layout, board, goal.state));
            ASSERT_TRUE(shortest.solved) << "depth " << depth;
            EXPECT_EQ(shortest.taps.size(), depth) << "an arrangement first found at depth " << depth;
            ++checked;
        }
    }
    EXPECT_GT(checked, 6);
}

TEST(GoalSearch, NoStarGoesOnAnObjectOrWhereASquareStarts) {
    // Red turns down on the changer and can come back to no cell it left;
    // green starts where red passes.
    const Board board(levelFromText({"R> Dv ..", ".. G< ..", ".. .. .."}));
    GoalSearchResult found = SearchGoals(board, 1000);
    int candidates = 0;
    for (const auto& depth : found.byDepth)
        for (const GoalCandidate& goal : depth) {
            ++candidates;
            for (const Square& square : goal.state.squares) {
                EXPECT_EQ(board.fixture(square.cell).kind, Fixture::None) << "depth " << goal.depth;
                EXPECT_EQ(Board::squareOn(board.start(), square.cell), -1) << "depth " << goal.depth;
            }
        }
    EXPECT_GT(candidates, 0);
}

TEST(GoalSearch, ALimitKeepsOnlyTheDepthsItFinished) {
    const Board board(levelFromText({"R> .. .. .. .. .. .. .."}));
    GoalSearchResult full = SearchGoals(board, 1000);
    EXPECT_TRUE(full.complete);
    EXPECT_EQ(full.byDepth.size(), 8u) << "the start and one arrangement per cell";
    GoalSearchResult cut = SearchGoals(board, 4);  // depths 0 to 3 found, depth 3 the cut one
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.byDepth.size(), 3u);
}

TEST(GoalSearch, TheSameSquaresFacingOtherWaysAreOneArrangement) {
    BoardState a{{{0, 0, Direction::Right}, {5, 1, Direction::Up}}};
    BoardState b{{{5, 1, Direction::Left}, {0, 0, Direction::Down}}};
    BoardState c{{{0, 1, Direction::Right}, {5, 0, Direction::Up}}};
    EXPECT_EQ(ArrangementKey(a), ArrangementKey(b));
    EXPECT_NE(ArrangementKey(a), ArrangementKey(c)) << "colours swapped";
}

TEST(TapEffects, ABlockedCellHoldingAGroupBackIsCounted) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int tapped;
        int stopped;
    };
    const Case cases[] = {
        {"BlockedAhead", {"R> ##", "R> .."}, 0, 1},
        {"EdgeAhead", {".. R>", "R> .."}, 0, 0},
        {"PushedLineHeldBack", {"R> B> ##", "R> .. .."}, 0, 1},
        {"NothingInTheWay", {"R> .. .."}, 0, 0},
    };
    for (const Case& c : cases) {
        const Board board(levelFromText(c.board));
        TapResult result = ApplyTap(board, board.start(), c.tapped);
        EXPECT_EQ(result.effects.stoppedByBlockedCell, c.stopped) << c.name;
    }
}

}  // namespace
}  // namespace slidebox_tools_test
