// The GF(2) solver against brute force, and the generator's promises.
#include "tools/hbdd/level_plan.h"
#include "tools/hbdd/lights_out.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace hbdd_solver_test {

using hbdd_tools::Cells;
using hbdd_tools::CellPos;

// Every tap set of an n × n board (n ≤ 4): the lightest one for each board it makes.
std::map<unsigned long long, int> BruteForceShortest(int n) {
    std::map<unsigned long long, int> best;
    const unsigned cells = static_cast<unsigned>(n * n);
    for (unsigned long long set = 0; set < (1ull << cells); ++set) {
        Cells board;
        for (unsigned i = 0; i < cells; ++i)
            if (set >> i & 1) board ^= hbdd_tools::FlipPattern(n, {static_cast<int>(i) % n, static_cast<int>(i) / n});
        const int weight = __builtin_popcountll(set);
        auto [it, fresh] = best.try_emplace(board.to_ullong(), weight);
        if (!fresh && weight < it->second) it->second = weight;
    }
    return best;
}

// Boards with a non-trivial null space (4 × 4: dimension 4) have several
// solutions; the solver must find the lightest for every reachable board and
// refuse the unreachable ones.
TEST(HbddSolverTest, MatchesBruteForceOnEverySmallBoard) {
    for (int n : {1, 2, 3, 4}) {
        SCOPED_TRACE("size " + std::to_string(n));
        const auto best = BruteForceShortest(n);
        for (unsigned long long board = 0; board < (1ull << (n * n)); ++board) {
            const auto known = best.find(board);
            if (known == best.end() && board % 16 != 3) continue;  // a sample of the boards no taps make
            const auto solution = hbdd_tools::SolveShortest(n, Cells(board));
            if (known == best.end()) {
                EXPECT_FALSE(solution) << "board " << board << " cannot be made";
                continue;
            }
            ASSERT_TRUE(solution) << "board " << board;
            EXPECT_EQ(static_cast<int>(solution->taps.size()), known->second) << "board " << board;
            EXPECT_EQ(hbdd_tools::Apply(n, solution->taps), Cells(board));
        }
    }
}

TEST(HbddSolverTest, NullSpaceDimensionsOfTheShippedSizes) {
    for (auto [n, nullity] : {std::pair{3, 0}, {4, 4}, {5, 2}, {6, 0}, {7, 0}, {9, 8}}) {
        const auto solution = hbdd_tools::SolveShortest(n, Cells());
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->nullity, nullity) << n << " × " << n;
        EXPECT_TRUE(solution->taps.empty()) << "white needs no tap";
    }
}

// On 5 × 5 tapping every cell makes a board that far fewer taps make too:
// the solver must return one of the short sets, not the particular solution.
TEST(HbddSolverTest, PrefersTheLighterOfEquivalentTapSets) {
    std::vector<CellPos> all;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) all.push_back({x, y});
    const Cells board = hbdd_tools::Apply(5, all);
    const auto solution = hbdd_tools::SolveShortest(5, board);
    ASSERT_TRUE(solution);
    EXPECT_LT(solution->taps.size(), all.size());
    EXPECT_EQ(hbdd_tools::Apply(5, solution->taps), board);
}

TEST(HbddLevelPlanTest, SizesGrowFromThreeToSevenAndSolutionsLengthenWithinEachSize) {
    const auto plan = hbdd_tools::PlanLevels();
    ASSERT_EQ(plan.size(), 100u);
    EXPECT_EQ(plan.front().size, 3);
    EXPECT_EQ(plan.front().taps, 1);
    EXPECT_EQ(plan.back().size, 7);
    for (std::size_t i = 1; i < plan.size(); ++i) {
        EXPECT_GE(plan[i].size, plan[i - 1].size);
        if (plan[i].size == plan[i - 1].size) {
            EXPECT_GE(plan[i].taps, plan[i - 1].taps) << "level " << plan[i].level;
        }
    }
}

// Two runs with one seed make the same levels; each level is new for its size.
TEST(HbddLevelPlanTest, GenerationIsRepeatableAndNeverRepeatsABoard) {
    const auto plan = hbdd_tools::PlanLevels();
    const auto a = hbdd_tools::GenerateLevels(plan, 7), b = hbdd_tools::GenerateLevels(plan, 7);
    std::set<std::pair<int, std::string>> boards;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(hbdd::WriteLevel(a[i]), hbdd::WriteLevel(b[i]));
        EXPECT_TRUE(boards.insert({a[i].size(), hbdd_tools::TargetOf(a[i]).to_string()}).second) << "level " << i + 1;
    }
}

}  // namespace hbdd_solver_test
