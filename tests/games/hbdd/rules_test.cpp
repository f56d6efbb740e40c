// The flip rule as the scene, the tools and the tests share it, without the
// engine: a corner tap flips 3 cells, an edge tap 4, an inner tap 5, a tap
// off the board none; the taps in effect drop cells tapped an even number of times.
#include "games/hbdd/rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hbdd_rules_test {

using hbdd::CellPos;

std::vector<CellPos> Flipped(int n, CellPos p) {
    std::vector<CellPos> cells;
    hbdd::ForEachFlipped(n, p, [&](CellPos c) { cells.push_back(c); });
    return cells;
}

TEST(HbddRulesTest, ATapFlipsItsCellAndTheNeighboursOnTheBoard) {
    struct Case {
        int n;
        CellPos tap;
        std::vector<CellPos> flipped;  // in the rule's order: the cell, below, above, left, right
    };
    for (const Case& c : {Case{3, {0, 0}, {{0, 0}, {0, 1}, {1, 0}}},
                          Case{3, {2, 2}, {{2, 2}, {2, 1}, {1, 2}}},
                          Case{4, {1, 0}, {{1, 0}, {1, 1}, {0, 0}, {2, 0}}},
                          Case{5, {2, 2}, {{2, 2}, {2, 3}, {2, 1}, {1, 2}, {3, 2}}},
                          Case{1, {0, 0}, {{0, 0}}},
                          Case{3, {3, 0}, {}},
                          Case{3, {-1, 1}, {}}})
        EXPECT_EQ(Flipped(c.n, c.tap), c.flipped) << c.n << "×" << c.n << " at " << c.tap.x << "_" << c.tap.y;
}

TEST(HbddRulesTest, TheTapsInEffectKeepOddCountsInFirstTapOrder) {
    const std::vector<CellPos> taps{{0, 0}, {2, 1}, {3, 3}, {2, 1}, {1, 3}, {2, 1}, {0, 0}};
    EXPECT_EQ(hbdd::TapsInEffect(taps), (std::vector<CellPos>{{2, 1}, {3, 3}, {1, 3}}));
    EXPECT_TRUE(hbdd::TapsInEffect({}).empty());
}

}  // namespace hbdd_rules_test
