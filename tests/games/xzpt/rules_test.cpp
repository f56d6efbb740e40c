// 旋转拼图's rules without the engine: the quarter turn of a block, the goal
// and the deal (10,000 of each size), the re-deal of a solved board, the
// judge, the clock text and the mode table.
#include "games/xzpt/rules.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>

namespace xzpt_rules_test {

using XZPT::Grid;
using XZPT::Press;

// Every cell a colour of its own (r × n + c + 1), so each move can be followed.
Grid Numbered(int n) {
    Grid g(n);
    for (int k = 0; k < n * n; ++k) g.cells[static_cast<std::size_t>(k)] = k + 1;
    return g;
}

struct SeededDraw {
    std::mt19937_64 engine;
    int operator()(int k) { return static_cast<int>(engine() % static_cast<std::uint64_t>(k)); }
};

// Button (i, j) takes [i + 1, j] to [i, j], [i + 1, j + 1] to [i + 1, j],
// [i, j + 1] to [i + 1, j + 1] and [i, j] to [i, j + 1]; nothing else moves.
TEST(XzptRulesTest, APressTurnsItsBlockAQuarterClockwiseAndNothingElse) {
    struct Case {
        int n;
        Press p;
        const char* where;
    };
    for (const Case& c : {Case{4, {0, 0}, "corner"}, Case{4, {2, 2}, "far corner"}, Case{6, {0, 3}, "top edge"},
                          Case{6, {4, 1}, "bottom edge"}, Case{8, {3, 0}, "left edge"}, Case{8, {3, 4}, "inner"},
                          Case{8, {6, 6}, "last"}}) {
        SCOPED_TRACE(std::to_string(c.n) + " × " + std::to_string(c.n) + ", " + c.where);
        const Grid before = Numbered(c.n);
        Grid after = before;
        ASSERT_TRUE(XZPT::TurnClockwise(after, c.p));
        const int i = c.p.i, j = c.p.j;
        EXPECT_EQ(after.at(i, j), before.at(i + 1, j));
        EXPECT_EQ(after.at(i + 1, j), before.at(i + 1, j + 1));
        EXPECT_EQ(after.at(i + 1, j + 1), before.at(i, j + 1));
        EXPECT_EQ(after.at(i, j + 1), before.at(i, j));
        int moved = 0;
        for (std::size_t k = 0; k < before.cells.size(); ++k) moved += after.cells[k] != before.cells[k];
        EXPECT_EQ(moved, 4);

        for (int t = 1; t < 4; ++t) XZPT::TurnClockwise(after, c.p);
        EXPECT_EQ(after, before) << "four turns restore the block";
    }
}

TEST(XzptRulesTest, APressOffTheBlocksChangesNothing) {
    for (Press p : {Press{3, 0}, Press{0, 3}, Press{-1, 0}, Press{0, -1}}) {
        Grid g = Numbered(4);
        EXPECT_FALSE(XZPT::TurnClockwise(g, p)) << p.i << ", " << p.j;
        EXPECT_EQ(g, Numbered(4));
    }
}

// 10,000 seeds per size: the four quadrants take the colours 1 to 4 once
// each, and a deal holds n² / 4 cells of every colour.
TEST(XzptRulesTest, GoalsGiveEachQuadrantOneColourAndDealsHoldAQuarterOfEach) {
    for (int n : XZPT::kSizes) {
        SCOPED_TRACE(n);
        std::set<std::array<int, 4>> orders;
        for (std::uint64_t seed = 0; seed < 10000; ++seed) {
            SeededDraw draw{std::mt19937_64(seed)};
            const Grid goal = XZPT::MakeGoal(n, draw);
            const int h = n / 2;
            const std::array<int, 4> quadrant{goal.at(0, 0), goal.at(0, h), goal.at(h, 0), goal.at(h, h)};
            ASSERT_EQ(std::set<int>(quadrant.begin(), quadrant.end()), (std::set<int>{1, 2, 3, 4})) << "seed " << seed;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    ASSERT_EQ(goal.at(r, c), quadrant[static_cast<std::size_t>((r < h ? 0 : 2) + (c < h ? 0 : 1))]);
            orders.insert(quadrant);
            ASSERT_TRUE(XZPT::HasDealtColours(XZPT::DealUnsolved(goal, draw))) << "seed " << seed;
        }
        EXPECT_EQ(orders.size(), 24u) << "every order of the four colours comes up";
    }
}

// A 2 × 2 board is dealt solved about once in 24 deals: the game deals again then.
TEST(XzptRulesTest, ADealThatComesOutSolvedIsDealtAgain) {
    int solvedFirstDeals = 0;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        SeededDraw draw{std::mt19937_64(seed)};
        const Grid goal = XZPT::MakeGoal(2, draw);
        SeededDraw plain = draw, again = draw;
        solvedFirstDeals += XZPT::DealBoard(2, plain) == goal;
        const Grid dealt = XZPT::DealUnsolved(goal, again);
        ASSERT_NE(dealt, goal) << "seed " << seed;
        ASSERT_TRUE(XZPT::HasDealtColours(dealt));
    }
    EXPECT_GT(solvedFirstDeals, 40) << "the fixture deals solved boards";
}

// Sizes that cannot be dealt give a board without colours, at once.
TEST(XzptRulesTest, OnlyEvenSizesAreDealt) {
    for (int n : {0, -2, 3, 5}) {
        SeededDraw draw{std::mt19937_64(1)};
        const Grid dealt = XZPT::DealUnsolved(XZPT::MakeGoal(n, draw), draw);
        EXPECT_FALSE(XZPT::HasDealtColours(dealt)) << n;
        for (std::int32_t v : dealt.cells) EXPECT_EQ(v, 0) << n;
    }
}

TEST(XzptRulesTest, TheJudgeWantsEveryCellOfTheGoal) {
    SeededDraw draw{std::mt19937_64(5)};
    const Grid goal = XZPT::MakeGoal(4, draw);
    EXPECT_TRUE(XZPT::Matches(goal, goal));
    Grid off = goal;
    XZPT::TurnClockwise(off, {1, 1});  // four cells of four colours: the block changes
    EXPECT_FALSE(XZPT::Matches(off, goal));
    EXPECT_FALSE(XZPT::Matches(Grid(6), goal)) << "another size";
    Grid open = goal;
    open.at(3, 3) = 0;  // a goal cell without a colour asks for nothing
    Grid board = goal;
    board.at(3, 3) = 2;
    EXPECT_TRUE(XZPT::Matches(board, open));
}

TEST(XzptRulesTest, TheClockShowsHoursMinutesSecondsWithoutLeadingZeros) {
    struct Case {
        long long seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "0:0:0"}, Case{9, "0:0:9"}, Case{60, "0:1:0"}, Case{95, "0:1:35"},
                          Case{3599, "0:59:59"}, Case{3725, "1:2:5"}, Case{36000, "10:0:0"}, Case{-4, "0:0:0"}})
        EXPECT_EQ(XZPT::ClockText(c.seconds), c.text) << c.seconds;
}

TEST(XzptRulesTest, TheModesNameTheirSizeFormTitleAndNext) {
    using M = XZPT::GameMode;
    struct Case {
        M mode;
        int size;
        bool shown;
        const char* title;
        M next;
    };
    for (const Case& c : {Case{M::Show4X4, 4, true, "试炼4X4", M::Show6X6}, Case{M::Show6X6, 6, true, "试炼6X6", M::Show8X8},
                          Case{M::Show8X8, 8, true, "试炼8X8", M::Show8X8}, Case{M::Hide4X4, 4, false, "盲推4X4", M::Hide6X6},
                          Case{M::Hide6X6, 6, false, "盲推6X6", M::Hide8X8},
                          Case{M::Hide8X8, 8, false, "盲推8X8", M::Hide8X8}}) {
        const XZPT::ModeInfo& info = XZPT::InfoOf(c.mode);
        EXPECT_EQ(info.size, c.size) << c.title;
        EXPECT_EQ(info.shown, c.shown) << c.title;
        EXPECT_STREQ(info.title, c.title);
        EXPECT_EQ(info.next, c.next) << c.title;
    }
    EXPECT_FALSE(XZPT::IsMode(0));
    EXPECT_FALSE(XZPT::IsMode(7));
}

}  // namespace xzpt_rules_test
