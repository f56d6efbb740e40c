// The deal through the real board: InitColor over 10,000 seeds of each size
// gives n tiles of each of n colours, shown in the palette's colours, never
// solved; a palette that cannot colour a size keeps the menu up, logged.
#include "games/mhxw/game_controy.h"
#include "games/mhxw/img_controy.h"
#include "tests/games/mhxw/support/mhxw_stage.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace mhxw_deal_test {

using mhxw_test::MhxwStage;

TEST(MhxwDealTest, InitColorDealsNTilesOfEachOfNColoursForEverySeed) {
    MhxwStage stage;
    const auto palette = mhxw::GameControy::nInstace->nLolor;
    struct Case {
        const char* button;
        int n;
    };
    for (const Case c : {Case{"bs4Btn", 4}, Case{"bs6Btn", 6}, Case{"bs8Btn", 8}}) {
        SCOPED_TRACE(c.button);
        mhxw::GameControy::nInstace->ReturnClick();  // the menu again
        stage.choose(c.button);
        mhxw::MapControy* map = stage.map();
        ASSERT_EQ(map->mapLength, c.n);
        ASSERT_EQ(map->imgs.size(), static_cast<std::size_t>(c.n * c.n));
        for (std::uint64_t seed = 0; seed < 10000; ++seed) {
            stage.app().world().random().reseed(seed);
            map->InitColor(c.n);
            const mhxw::Board board = map->ReadBoard();
            ASSERT_TRUE(mhxw::IsDeal(board)) << "seed " << seed << "\n" << mhxw::WriteBoard(board);
            ASSERT_FALSE(mhxw::IsPass(board)) << "seed " << seed;
            for (const auto& tile : map->imgs)
                ASSERT_EQ(tile->pdColor, palette[static_cast<std::size_t>(tile->colorIndex)]) << "seed " << seed;
        }
    }
}

TEST(MhxwDealTest, APaletteThatCannotColourASizeKeepsTheMenu) {
    struct Case {
        const char* what;
        std::size_t keep;            // the palette's first colours kept
        int sameAs;                  // colour 3 made equal to this one (-1: none)
        const char* refused;         // a choice that cannot be dealt
        const char* dealt;           // one that still can
    };
    const Case cases[] = {
        {"six colours", 6, -1, "bs8Btn", "bs6Btn"},
        {"colour 3 the same as colour 1", 8, 1, "bs4Btn", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MhxwStage stage;
        auto& colours = mhxw::GameControy::nInstace->nLolor;
        colours.resize(c.keep);
        if (c.sameAs >= 0) colours[3] = colours[static_cast<std::size_t>(c.sameAs)];
        testing_support::LogCapture log;
        stage.choose(c.refused);
        EXPECT_EQ(stage.map(), nullptr) << "no board is built";
        EXPECT_TRUE(stage.app().active("Canvas/StarPanel"));
        EXPECT_TRUE(log.contains("the palette has too few distinct colours"));
        if (!c.dealt) continue;
        stage.choose(c.dealt);
        ASSERT_NE(stage.map(), nullptr);
        EXPECT_TRUE(mhxw::IsDeal(stage.board()));
    }
}

}  // namespace mhxw_deal_test
