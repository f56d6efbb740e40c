// Quick taps: the board has no animation, so every tap takes effect in the
// frame it lands in, and taps that come faster than the frames (several in
// one frame) each count, in order. None is dropped without a sign.
#include "games/hbdd/l_item_controy.h"
#include "games/hbdd/map_controy.h"
#include "games/hbdd/rules.h"
#include "tests/games/hbdd/support/hbdd_stage.h"
#include "tests/support/tap_burst.h"

#include <gtest/gtest.h>

#include <vector>

namespace hbdd_quick_taps_test {

using hbdd_test::HbddStage;
using hbdd_test::Picture;
using hbdd::CellPos;

Picture Expected(int n, const std::vector<CellPos>& taps) {
    Picture board(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.'));
    for (const CellPos tap : taps)
        hbdd::ForEachFlipped(n, tap, [&](CellPos p) {
            char& c = board[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)];
            c = c == '#' ? '.' : '#';
        });
    return board;
}

TEST(HbddQuickTapsTest, EveryTapCountsHoweverFastTheyCome) {
    struct Case {
        const char* what;
        std::vector<CellPos> taps;
        int perFrame;
    };
    const Case cases[] = {
        {"the same cell twice in one frame", {{2, 2}, {2, 2}}, 2},
        {"three cells in one frame", {{0, 0}, {2, 2}, {4, 4}}, 3},
        {"a cell, another, the first again, one a frame", {{1, 1}, {3, 3}, {1, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hbdd_test::StageSetup setup;
        setup.settings["MaxLeve6"] = 40;  // a 5 × 5 board or larger
        HbddStage stage(setup);
        const int n = stage.size();
        ASSERT_GE(n, 5);
        ASSERT_EQ(stage.play(), Expected(n, {}));
        std::vector<const engine::GameObject*> cells;
        for (const CellPos p : c.taps) cells.push_back(&hbdd::MapControy::nInstace->items.at(p.x).at(p.y)->gameObject());
        ASSERT_NO_FATAL_FAILURE(testing_support::TapBurst(stage.app(), cells, c.perFrame));
        EXPECT_EQ(stage.play(), Expected(n, c.taps));
        EXPECT_EQ(stage.game().djList.size(), c.taps.size()) << "every tap can be undone";
    }
}

}  // namespace hbdd_quick_taps_test
