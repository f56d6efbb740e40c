// The constructive solver of tools/xzpt: 1,000 deals of every size solved,
// its presses replayed reaching the goal; boards it cannot take refused.
#include "tools/xzpt/solver.h"

#include <gtest/gtest.h>

#include <random>

namespace xzpt_solver_test {

using XZPT::Grid;

struct SeededDraw {
    std::mt19937_64 engine;
    int operator()(int k) { return static_cast<int>(engine() % static_cast<std::uint64_t>(k)); }
};

TEST(XzptSolverTest, EveryDealOfEverySizeIsSolvedByThePressesItAnswers) {
    for (int n : XZPT::kSizes) {
        SCOPED_TRACE(n);
        for (std::uint64_t seed = 0; seed < 1000; ++seed) {
            SeededDraw draw{std::mt19937_64(seed * 7919 + static_cast<std::uint64_t>(n))};
            const Grid goal = XZPT::MakeGoal(n, draw);
            const Grid deal = XZPT::DealUnsolved(goal, draw);
            const auto presses = xzpt_tools::Solve(deal, goal);
            ASSERT_TRUE(presses) << "seed " << seed;
            for (const XZPT::Press& p : *presses) ASSERT_TRUE(XZPT::IsBlock(n, p));
            ASSERT_TRUE(XZPT::Matches(xzpt_tools::Replay(deal, *presses), goal)) << "seed " << seed;
        }
    }
}

// A board already at its goal needs no press; one turn off needs at most three.
TEST(XzptSolverTest, ABoardAtOrNearItsGoalTakesFewPresses) {
    SeededDraw draw{std::mt19937_64(11)};
    const Grid goal = XZPT::MakeGoal(6, draw);
    EXPECT_EQ(xzpt_tools::Solve(goal, goal)->size(), 0u);
    Grid near = goal;
    XZPT::TurnClockwise(near, {2, 2});
    const auto presses = xzpt_tools::Solve(near, goal);
    ASSERT_TRUE(presses);
    EXPECT_LE(presses->size(), 3u);
    EXPECT_TRUE(XZPT::Matches(xzpt_tools::Replay(near, *presses), goal));
}

TEST(XzptSolverTest, BoardsOfOtherColoursOrSizesAreRefused) {
    SeededDraw draw{std::mt19937_64(3)};
    const Grid goal = XZPT::MakeGoal(4, draw);
    Grid recoloured = goal;
    recoloured.at(0, 0) = recoloured.at(3, 3);  // one colour more, another less
    EXPECT_FALSE(xzpt_tools::Solve(recoloured, goal));
    EXPECT_FALSE(xzpt_tools::Solve(XZPT::DealBoard(6, draw), goal));
    const Grid small = XZPT::MakeGoal(2, draw);
    EXPECT_FALSE(xzpt_tools::Solve(small, small)) << "2 × 2 boards have no room to finish in";
}

}  // namespace xzpt_solver_test
