// The solvers: the 3 × 3 answer is a shortest one (boards of known distance,
// up to the farthest, 31 taps), the constructive one solves every size, and
// an unsolvable board has no answer. The deal over 10,000 seeds a size and
// 1,000 solves a size are szhrd-solve --check (a ctest of its own).
#include "tests/games/szhrd/support/szhrd_stage.h"
#include "tools/szhrd/deal_check.h"
#include "tools/szhrd/seeded_deal.h"
#include "tools/szhrd/solver.h"

#include <gtest/gtest.h>

namespace szhrd_solver_test {

using szhrd::Board;
using szhrd::kEmpty;

TEST(SzhrdSolverTest, TheThreeByThreeAnswerIsAShortestOne) {
    struct Case {
        Board board;
        std::size_t taps;
    };
    for (const Case& c : {Case{{1, 2, 3, 4, 5, 6, 7, kEmpty, 8}, 1}, Case{szhrd_test::BoardWithEmptyAt(3, 1), 4},
                          Case{{8, 6, 7, 2, 5, 4, 3, kEmpty, 1}, 31}, Case{{6, 4, 7, 8, 5, kEmpty, 3, 2, 1}, 31}}) {
        const auto taps = szhrd_tools::SolveShortest(c.board);
        ASSERT_TRUE(taps) << szhrd_test::SaveOf(c.board);
        EXPECT_EQ(taps->size(), c.taps) << szhrd_test::SaveOf(c.board);
        const auto after = szhrd_tools::Replay(c.board, 3, *taps);
        ASSERT_TRUE(after);
        EXPECT_TRUE(szhrd::IsSolved(*after));
    }
}

TEST(SzhrdSolverTest, TheConstructiveAnswerSolvesEverySizeAndNothingSolvesAnUnsolvableBoard) {
    for (int n = szhrd::kMinSize; n <= szhrd::kMaxSize; ++n) {
        const auto check = szhrd_tools::CheckDeals(n, 20, 20);
        EXPECT_TRUE(check.faults.empty()) << check.faults.front();
        EXPECT_EQ(check.solved, 20) << n;
        Board unsolvable = szhrd_tools::SeededDeal(n, 1);
        std::swap(unsolvable[0], unsolvable[1]);
        EXPECT_FALSE(szhrd_tools::Solve(unsolvable, n)) << n;
    }
    // A board already solved needs no taps.
    Board solved = szhrd_test::BoardWithEmptyAt(5, 25);
    EXPECT_EQ(szhrd_tools::SolveConstructive(solved, 5), szhrd_tools::Taps{});
}

}  // namespace szhrd_solver_test
