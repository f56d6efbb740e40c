// The constructive solver: its slides take fixtures and seeded deals of
// every size to a pass, and it refuses what is not a deal. (mhxw-solve
// --check proves it over many more deals, as its own ctest.)
#include "tests/games/mhxw/support/mhxw_stage.h"
#include "tools/mhxw/deal_check.h"
#include "tools/mhxw/solver.h"

#include <gtest/gtest.h>

namespace mhxw_solver_test {

using mhxw::Board;
using mhxw_test::BoardOf;

TEST(MhxwSolverTest, FixturesAreSolved) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"columns one colour", {"0123", "0123", "0123", "0123"}},
        {"one pair swapped across rows", {"1000", "0111", "2222", "3333"}},
        {"the last two rows mixed", {"0000", "1111", "2323", "3232"}},
        {"2 × 2 crosswise", {"01", "10"}},
        {"6 × 6 diagonals", {"012345", "123450", "234501", "345012", "450123", "501234"}},
    };
    for (const Case& c : cases) {
        const Board b = BoardOf(c.rows);
        const auto slides = mhxw_tools::Solve(b);
        ASSERT_TRUE(slides) << c.what;
        EXPECT_TRUE(mhxw::IsPass(mhxw_tools::Play(b, *slides))) << c.what;
    }
    const auto none = mhxw_tools::Solve(BoardOf({"0000", "1111", "2222", "3333"}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty()) << "a solved board needs no slide";
}

TEST(MhxwSolverTest, WhatIsNotADealIsRefused) {
    EXPECT_FALSE(mhxw_tools::Solve(BoardOf({"0000", "0111", "2222", "3333"})));
    EXPECT_FALSE(mhxw_tools::Solve(Board{4, {0, 1}}));
    EXPECT_FALSE(mhxw_tools::Solve(Board{}));
}

TEST(MhxwSolverTest, SeededDealsOfEverySizeAreSolved) {
    for (const auto& report : mhxw_tools::CheckDeals(100, 99)) {
        EXPECT_EQ(report.deals, 100);
        EXPECT_EQ(report.faults, 0) << report.n << "x" << report.n << ":\n" << report.firstFault;
        EXPECT_GT(report.mostSlides, 0);
    }
}

}  // namespace mhxw_solver_test
