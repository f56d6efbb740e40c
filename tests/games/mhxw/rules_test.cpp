// The rules without the engine: where a slide takes a tile (wrapping round),
// that n slides one way restore the board, the pass test on small fixtures,
// the deal's colour counts and the board text.
#include "games/mhxw/rules.h"
#include "tests/games/mhxw/support/mhxw_stage.h"

#include <gtest/gtest.h>

#include <random>

namespace mhxw_rules_test {

using mhxw::Board;
using mhxw::CellPos;
using mhxw::Direction;
using mhxw_test::BoardOf;

TEST(MhxwRulesTest, ATileMovesOneCellItsWayAndWrapsAtTheEdge) {
    struct Case {
        CellPos from;
        Direction d;
        CellPos to;
    };
    // x counts columns to the right and y counts rows downwards, so up lowers y. Each direction
    // gets one inner move and one over the edge: on a board of 4, up from y = 0 lands on y = 3.
    const Case cases[] = {
        {{2, 1}, Direction::左边, {1, 1}}, {{0, 1}, Direction::左边, {3, 1}},
        {{2, 1}, Direction::右边, {3, 1}}, {{3, 1}, Direction::右边, {0, 1}},
        {{2, 1}, Direction::上边, {2, 0}}, {{2, 0}, Direction::上边, {2, 3}},
        {{2, 1}, Direction::下边, {2, 2}}, {{2, 3}, Direction::下边, {2, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mhxw::Destination(4, c.from, c.d), c.to) << c.from.x << "_" << c.from.y << " " << ToString(c.d);
}

TEST(MhxwRulesTest, ASlideMovesOnlyTheSwipedTilesRowOrColumn) {
    Board b = BoardOf({"0123", "1230", "2301", "3012"});
    // A sideways slide uses only the tile's y: row 2 goes from 2301 to 3012, whichever of its
    // tiles is swiped.
    mhxw::ApplySlide(b, {{1, 2}, Direction::左边});
    EXPECT_EQ(b, BoardOf({"0123", "1230", "3012", "3012"}));
    // Column 3 now reads 3, 0, 2, 2 from the top; one step down wraps the bottom 2 round, giving
    // 2, 3, 0, 2.
    mhxw::ApplySlide(b, {{3, 0}, Direction::下边});
    EXPECT_EQ(b, BoardOf({"0122", "1233", "3010", "3012"}));
}

TEST(MhxwRulesTest, NSlidesOneWayRestoreTheBoard) {
    std::mt19937_64 random(11);
    for (int n : mhxw::kBoardSizes)
        for (Direction d : {Direction::左边, Direction::右边, Direction::上边, Direction::下边}) {
            // The picker must return an index from 0 to size - 1, which the remainder ensures.
            const Board start = mhxw::Deal(n, [&](int size) { return static_cast<int>(random() % size); });
            Board b = start;
            for (int i = 0; i < n; ++i) {
                // This tile stands for the last row when sliding sideways and for column n / 2
                // when sliding up or down.
                mhxw::ApplySlide(b, {{n / 2, n - 1}, d});
                // This needs a line that does not repeat within itself: 0101 would be back after 2
                // of its 4 slides. The fixed seed feeds the deals the same numbers on each run;
                // another seed could deal such a line.
                if (i < n - 1) {
                    EXPECT_NE(b, start) << n << " " << ToString(d) << " after " << i + 1;
                }
            }
            EXPECT_EQ(b, start) << n << " " << ToString(d);
        }
}

TEST(MhxwRulesTest, APassIsEveryRowOneColourInAnyOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool pass;
    };
    // The uncoloured row is uniform too, so comparing neighbours alone would let it pass.
    const Case cases[] = {
        {"rows in palette order", {"0000", "1111", "2222", "3333"}, true},
        {"rows in another order", {"2222", "0000", "3333", "1111"}, true},
        {"columns one colour", {"0123", "0123", "0123", "0123"}, false},
        {"one pair swapped", {"1000", "0111", "2222", "3333"}, false},
        {"one pair swapped in the last row", {"0000", "1111", "2222", "3332"}, false},
        {"an uncoloured row", {"0000", "1111", "2222", "////"}, false},  // '/' - '0' = -1
    };
    for (const Case& c : cases) EXPECT_EQ(mhxw::IsPass(BoardOf(c.rows)), c.pass) << c.what;
}

TEST(MhxwRulesTest, EveryDealHasNTilesOfEachColourAndIsNotSolved) {
    std::mt19937_64 random(3);
    for (int n : mhxw::kBoardSizes)
        for (int i = 0; i < 500; ++i) {
            const Board b = mhxw::Deal(n, [&](int size) { return static_cast<int>(random() % size); });
            ASSERT_TRUE(mhxw::IsDeal(b)) << mhxw::WriteBoard(b);
            ASSERT_FALSE(mhxw::IsPass(b));
        }
    // A picker that takes the first tile of the pool each time deals the
    // solved board, so the deal is made again (then alternating first and last).
    int calls = 0;
    const Board b = mhxw::Deal(4, [&](int size) { return ++calls <= 16 || calls % 2 ? 0 : size - 1; });
    // One pick per tile: 16 for the solved deal that is dropped and 16 for its replacement.
    EXPECT_EQ(calls, 32);
    EXPECT_TRUE(mhxw::IsDeal(b));
    EXPECT_FALSE(mhxw::IsPass(b));
}

TEST(MhxwRulesTest, BoardTextReadsBackAndNamesWhatIsWrong) {
    std::string error;
    // Slash, newline and CRLF all end a row here, while the leading space and the blank line at
    // the end add nothing.
    const auto board = mhxw::ParseBoard("0123/1230\n 2301\r\n3012\n\n", error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(*board, BoardOf({"0123", "1230", "2301", "3012"}));
    EXPECT_EQ(mhxw::ParseBoard(mhxw::WriteBoard(*board), error), board);

    struct Case {
        const char* text;
        const char* says;
    };
    // Rows are counted from 0 in the messages, so row 2 is the third one, 20.
    const Case cases[] = {
        {"0a/10", "only colour digits"},
        {"0", "2 to 8 rows, not 1"},
        {"012/120/20", "row 2 has 2 cells"},
        {"0000/1111/2222/3334", "4 tiles of each colour 0 to 3"},
        {"0001/1111/2222/3333", "4 tiles of each colour"},
        {"", "not 0"},
    };
    for (const Case& c : cases) {
        // Emptied so that a message left by the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(mhxw::ParseBoard(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace mhxw_rules_test
