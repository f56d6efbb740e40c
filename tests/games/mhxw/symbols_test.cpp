// The colour symbols for colour-blind players: off on a fresh store; the
// title bar's 符号 turns them on and off, kept under "ColourBlindSymbols",
// and while on every tile shows its colour's symbol (eight different ones on
// 8 × 8, riding with the tile as it slides); a contest hides them with the
// colours, a peek shows them again; stored on, they show from the start.
#include "games/mhxw/img_controy.h"
#include "games/mhxw/item_controy.h"
#include "shell/play/colour_symbols.h"
#include "tests/games/mhxw/support/mhxw_stage.h"

#include <gtest/gtest.h>

#include <set>

namespace mhxw_symbols_test {

using mhxw_test::MhxwStage;

constexpr const char* kSwitch = "Canvas/TitleBar/SymbolBtn";

// What each cell's tile shows, row by row: its symbol's colour number or −1.
std::vector<int> Symbols(MhxwStage& stage) {
    std::vector<int> shown;
    mhxw::MapControy* map = stage.map();
    for (int y = 0; y < map->mapLength; ++y)
        for (int x = 0; x < map->mapLength; ++x) {
            const mhxw::ImgControy* tile = map->item(x, y)->tile.get();
            shown.push_back(tile && tile->symbol ? tile->symbol->shown() : -2);
        }
    return shown;
}

std::vector<int> None(int n) { return std::vector<int>(static_cast<std::size_t>(n * n), -1); }

TEST(MhxwSymbolsTest, TheTitleBarSwitchShowsEachColoursSymbolAndIsKept) {
    MhxwStage stage;
    auto& app = stage.app();
    EXPECT_TRUE(app.active(kSwitch)) << "over the mode menu too";
    stage.choose("bs8Btn");
    EXPECT_EQ(Symbols(stage), None(8)) << "off by default";

    ASSERT_TRUE(app.tap(kSwitch));
    EXPECT_EQ(stage.storedInt(play::kColourSymbolsKey), 1);
    EXPECT_EQ(Symbols(stage), stage.board().colors) << "each tile its colour's symbol";
    const mhxw::Board dealt = stage.board();
    EXPECT_EQ(std::set<int>(dealt.colors.begin(), dealt.colors.end()).size(), 8u);

    stage.press("StartBtn");
    EXPECT_EQ(Symbols(stage), None(8)) << "hidden with the colours";
    stage.play({{3, 3}, mhxw::Direction::右边});
    EXPECT_EQ(Symbols(stage), None(8));
    stage.press("CKBtn");
    EXPECT_EQ(Symbols(stage), stage.board().colors) << "a peek shows them with the colours, slid along";

    ASSERT_TRUE(app.tap(kSwitch));
    EXPECT_EQ(stage.storedInt(play::kColourSymbolsKey), 0);
    EXPECT_EQ(Symbols(stage), None(8));
}

TEST(MhxwSymbolsTest, StoredOnTheyShowFromTheFirstDeal) {
    mhxw_test::StageSetup setup;
    setup.settings[play::kColourSymbolsKey] = 1;
    MhxwStage stage(setup);
    stage.choose("sl6Btn");
    EXPECT_EQ(Symbols(stage), stage.board().colors);
    stage.play({{2, 2}, mhxw::Direction::下边});
    EXPECT_EQ(Symbols(stage), stage.board().colors);
}

}  // namespace mhxw_symbols_test
