// The rules as the scene and the tools share them, without the engine: which
// tap slides where (never across a row's end), solvability, the shuffle's
// inversion count, and the checks a saved game must pass.
#include "games/szhrd/rules.h"
#include "tests/games/szhrd/support/szhrd_stage.h"

#include <gtest/gtest.h>

#include <random>

namespace szhrd_rules_test {

using szhrd::Board;
using szhrd::kEmpty;
using szhrd_test::BoardWithEmptyAt;
using szhrd_test::SaveOf;

TEST(SzhrdRulesTest, ATapSlidesIntoTheEmptyNeighbourButNeverAcrossTheEndOfARow) {
    struct Case {
        int n, empty, tapped;
        bool slides;
    };
    for (const Case& c : {Case{4, 4, 5, false},   // 4 ends the row above 5
                          Case{4, 9, 8, false},   // 9 starts the row below 8
                          Case{4, 6, 2, true}, Case{4, 6, 5, true}, Case{4, 6, 7, true}, Case{4, 6, 10, true},
                          Case{4, 6, 1, false},   // diagonal
                          Case{4, 6, 14, false},  // two rows away
                          Case{4, 6, 6, false},   // the empty cell itself
                          Case{4, 6, 17, false}, Case{4, 6, 0, false},  // off the board
                          Case{3, 9, 6, true}, Case{3, 9, 8, true}, Case{3, 3, 4, false}}) {
        Board board = BoardWithEmptyAt(c.n, c.empty);
        const Board before = board;
        EXPECT_EQ(szhrd::Tap(board, c.n, c.tapped), c.slides) << c.n << "×" << c.n << " empty " << c.empty << " tap " << c.tapped;
        if (c.slides) {
            EXPECT_EQ(board[static_cast<std::size_t>(c.empty - 1)], before[static_cast<std::size_t>(c.tapped - 1)]);
            EXPECT_EQ(szhrd::EmptyPosition(board), c.tapped);
        } else {
            EXPECT_EQ(board, before);
        }
    }
}

TEST(SzhrdRulesTest, SolvableWhenThePermutationParityMatchesTheEmptyCellsDistance) {
    Board swapped = BoardWithEmptyAt(4, 6);
    std::swap(swapped[0], swapped[1]);
    Board emptyMoved = {1, 2, 3, 4, 5, 6, 7, kEmpty, 8};  // one slide from solved: distance 1, one transposition
    Board emptyMovedSwapped = emptyMoved;
    std::swap(emptyMovedSwapped[0], emptyMovedSwapped[1]);
    struct Case {
        Board board;
        int n;
        bool solvable;
    };
    for (const Case& c : {Case{BoardWithEmptyAt(4, 6), 4, true}, Case{swapped, 4, false}, Case{emptyMoved, 3, true},
                          Case{emptyMovedSwapped, 3, false},
                          Case{{2, 1, 3, 4, 5, 6, 7, 8, kEmpty}, 3, false},
                          Case{{1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, kEmpty}, 4, false}})
        EXPECT_EQ(szhrd::IsSolvable(c.board, c.n), c.solvable) << SaveOf(c.board);
}

// The shuffle's own inversion count (kept as it draws) against a plain
// count, and the odd case swapped: a pick that always takes the largest
// remaining number gives the reversed order.
TEST(SzhrdRulesTest, TheShuffleSwapsTheLastTwoNumbersWhenTheInversionsAreOdd) {
    for (int n = 3; n <= 4; ++n) {
        const auto reversed = szhrd::RandomNum(n, [](int count) { return count - 1; });
        std::vector<int> expected;
        for (int k = n * n - 1; k >= 1; --k) expected.push_back(k);
        if (szhrd::Inversions(expected) % 2 != 0) std::swap(expected[expected.size() - 1], expected[expected.size() - 2]);
        EXPECT_EQ(reversed, expected) << n;
        EXPECT_EQ(szhrd::Inversions(reversed) % 2, 0);
    }
    // Picking the smallest every time deals the solved order; Deal draws again.
    int calls = 0;
    std::mt19937 random(5);
    const Board board = szhrd::Deal(3, [&](int count) {
        return calls++ < 8 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random);
    });
    EXPECT_GT(calls, 8) << "the solved order was dealt again";
    EXPECT_FALSE(szhrd::IsSolved(board));
    EXPECT_EQ(board.back(), kEmpty);
}

TEST(SzhrdRulesTest, ASaveReadsBackAsTheBoardItWasWrittenFrom) {
    const Board board = BoardWithEmptyAt(5, 13);
    std::string error;
    // The items in any order: the scene writes them in child order.
    auto items = szhrd::ItemsOf(board);
    std::reverse(items.begin(), items.end());
    const auto read = szhrd::ReadSave(szhrd::SplitItems(szhrd::WriteSave(items)), 5, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, board);
    EXPECT_EQ(szhrd::WriteSave({{7, 1}, {kEmpty, 16}}), "7|1,-1|16");
    EXPECT_TRUE(szhrd::SplitItems("").empty());
}

TEST(SzhrdRulesTest, ADamagedSaveIsRefusedWithWhatIsWrong) {
    for (const szhrd_test::DamagedSave& c : szhrd_test::DamagedSaves()) {
        std::string error;
        EXPECT_FALSE(szhrd::ReadSave(szhrd::SplitItems(c.text), 4, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    const std::string sound = SaveOf(szhrd_test::SoundSave());
    EXPECT_TRUE(szhrd::ReadSave(szhrd::SplitItems(sound), 4, error)) << error;
    EXPECT_FALSE(szhrd::ReadSave(szhrd::SplitItems(sound), 9, error)) << "no 9 × 9 board";
}

}  // namespace szhrd_rules_test
