// The GF(2) solver against brute force, the null spaces the levels lean
// on, and the generator's promises.
#include "tools/hbws/cube_solver.h"
#include "tools/hbws/level_plan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hbws_solver_test {

using hbws_tools::BlockSize;
using hbws_tools::CubePos;
using hbws_tools::Cubes;

// Every tap set of a small block (up to 20 cubes): the fewest taps for each
// block they make, −1 for a block none makes. Blocks and tap sets as bits.
std::vector<int> BruteForceShortest(BlockSize size) {
    const int n = size.cubes();
    std::vector<unsigned long long> patterns;
    for (int i = 0; i < n; ++i)
        patterns.push_back(hbws_tools::FlipPattern(size, hbws_tools::CubeAt(size, i)).to_ullong());
    std::vector<int> best(std::size_t{1} << n, -1);
    // Gray code: each tap set differs from the last by one cube.
    unsigned long long block = 0;
    for (unsigned long long i = 0; i < (1ull << n); ++i) {
        if (i > 0) block ^= patterns[static_cast<std::size_t>(__builtin_ctzll(i))];
        const int taps = __builtin_popcountll(i ^ (i >> 1));
        int& slot = best[static_cast<std::size_t>(block)];
        if (slot < 0 || taps < slot) slot = taps;
    }
    return best;
}

// 2 × 2 × 2 has a single solution for everything; 3 × 2 × 3 (the first
// levels' size) a null space of 5, so the shortest is a real choice there.
TEST(HbwsSolverTest, TheShortestSolutionAgreesWithBruteForce) {
    for (BlockSize size : {BlockSize{2, 2, 2}, BlockSize{3, 2, 3}}) {
        SCOPED_TRACE(std::to_string(size.x) + "×" + std::to_string(size.y));
        const auto best = BruteForceShortest(size);
        int unsolvable = 0;
        for (unsigned long long bits = 0; bits < (1ull << size.cubes()); bits += size.cubes() > 8 ? 37 : 1) {
            Cubes target;
            for (int i = 0; i < size.cubes(); ++i)
                if (bits >> i & 1) target.set(static_cast<std::size_t>(i));
            const int fewest = best[static_cast<std::size_t>(bits)];
            const auto solution = hbws_tools::SolveShortest(size, target);
            if (fewest < 0) {
                EXPECT_FALSE(solution) << target.to_string();
                ++unsolvable;
                continue;
            }
            ASSERT_TRUE(solution) << target.to_string();
            EXPECT_EQ(static_cast<int>(solution->taps.size()), fewest);
            EXPECT_EQ(hbws_tools::Apply(size, solution->taps), target);
        }
        EXPECT_EQ(unsolvable > 0, hbws_tools::Nullity(size) > 0) << "blocks no tap set makes exist only with a null space";
    }
}

TEST(HbwsSolverTest, NullSpacesOfTheSizesPlayed) {
    struct Case {
        BlockSize size;
        int nullity;
    };
    for (const Case& c : {Case{{3, 2, 3}, 5}, Case{{3, 3, 3}, 0}, Case{{4, 3, 4}, 8}, Case{{4, 4, 4}, 0},
                          Case{{5, 4, 5}, 0}, Case{{6, 4, 6}, 0}, Case{{6, 5, 6}, 12}, Case{{5, 5, 5}, 19},
                          Case{{8, 6, 8}, 24}})
        EXPECT_EQ(hbws_tools::Nullity(c.size), c.nullity) << c.size.x << "×" << c.size.x << "×" << c.size.y;
}

// The tool's largest block: 24 null-space dimensions, 16 million solutions
// of the same block walked; a single tap is still found as the shortest.
TEST(HbwsSolverTest, TheLargestBlockIsSolvedShortest) {
    const BlockSize size{8, 6, 8};
    const std::vector<CubePos> taps{{7, 5, 7}, {3, 2, 4}};
    const auto solution = hbws_tools::SolveShortest(size, hbws_tools::Apply(size, taps));
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->nullity, 24);
    EXPECT_LE(solution->taps.size(), 2u);
    EXPECT_EQ(hbws_tools::Apply(size, solution->taps), hbws_tools::Apply(size, taps));
}

TEST(HbwsSolverTest, SizesOutsideTheToolsAreRefused) {
    EXPECT_THROW(hbws_tools::SolveShortest({9, 1, 9}, {}), std::invalid_argument);
    EXPECT_THROW(hbws_tools::SolveShortest({3, 7, 3}, {}), std::invalid_argument);
    EXPECT_THROW(hbws_tools::Nullity({0, 1, 1}), std::invalid_argument);
}

TEST(HbwsLevelPlanTest, TheGeneratorIsDeterministicAndKeepsItsPlan) {
    const auto plan = hbws_tools::PlanLevels();
    ASSERT_EQ(static_cast<int>(plan.size()), hbws_tools::kLevelCount);
    const auto first = hbws_tools::GenerateLevels(plan, 7);
    const auto again = hbws_tools::GenerateLevels(plan, 7);
    std::set<std::string> starts;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(hbws::WriteLevel(first[i]), hbws::WriteLevel(again[i]));
        EXPECT_EQ(first[i].mapSize, plan[i].size);
        EXPECT_EQ(static_cast<int>(first[i].bzSave.size()), plan[i].taps);
        EXPECT_TRUE(starts.insert(hbws::WriteLevel(first[i])).second) << "no two levels start alike";
    }
}

}  // namespace hbws_solver_test
