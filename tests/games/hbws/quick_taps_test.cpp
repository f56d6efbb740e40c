// Quick taps: nothing on the stage animates, so every tap on the click panel
// flips in the frame it lands in, and taps that come faster than the frames
// (several in one frame) each count, in order. None is dropped without a sign.
#include "games/hbws/rules.h"
#include "tests/games/hbws/support/hbws_stage.h"
#include "tests/support/tap_burst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace hbws_quick_taps_test {

using hbws_test::HbwsStage;
using hbws::BlockSize;
using hbws::CubePos;

std::set<std::tuple<int, int, int>> AsSet(const std::vector<CubePos>& cubes) {
    std::set<std::tuple<int, int, int>> out;
    for (const CubePos p : cubes) out.insert({p.x, p.y, p.z});
    return out;
}

// The black cubes after `taps` on a block whose black cubes were `start`.
std::set<std::tuple<int, int, int>> Expected(BlockSize size, const std::vector<CubePos>& start,
                                             const std::vector<CubePos>& taps) {
    auto black = AsSet(start);
    for (const CubePos tap : taps)
        hbws::ForEachFlipped(size, tap, [&](CubePos p) {
            const std::tuple<int, int, int> key{p.x, p.y, p.z};
            if (!black.erase(key)) black.insert(key);
        });
    return black;
}

TEST(HbwsQuickTapsTest, EveryTapCountsHoweverFastTheyCome) {
    struct Case {
        const char* what;
        std::vector<CubePos> taps;  // all on layer 0, the layer the panel opens on
        int perFrame;
    };
    const Case cases[] = {
        {"the same cell twice in one frame", {{1, 0, 1}, {1, 0, 1}}, 2},
        {"three cells in one frame", {{0, 0, 0}, {2, 0, 2}, {3, 0, 3}}, 3},
        {"a cell, another, the first again, one a frame", {{1, 0, 1}, {3, 0, 2}, {1, 0, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hbws_test::StageSetup setup;
        setup.settings["黑白无双play"] = 21;  // 4 × 4 in 4 layers
        HbwsStage stage(setup);
        ASSERT_EQ(stage.panelLayer(), 0);
        const BlockSize size = stage.size();
        ASSERT_GE(size.x, 4);
        const auto start = stage.black();
        std::vector<const engine::GameObject*> cells;
        for (const CubePos p : c.taps)
            cells.push_back(stage.app().world().find(std::string(hbws_test::kPanel) + "/HItem/" + hbws::CellName(p)));
        ASSERT_NO_FATAL_FAILURE(testing_support::TapBurst(stage.app(), cells, c.perFrame));
        EXPECT_EQ(AsSet(stage.black()), Expected(size, start, c.taps));
        EXPECT_EQ(stage.viewsDisagree(), "");
        EXPECT_EQ(stage.game().djList.size(), c.taps.size());
    }
}

}  // namespace hbws_quick_taps_test
