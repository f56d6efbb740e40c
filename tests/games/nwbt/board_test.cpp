// The board through the real scene: what each mode shows, selecting holes,
// picking candidates, and the board and candidates starting afresh with each
// puzzle.
#include "games/nwbt/btn_script.h"
#include "games/nwbt/tile.h"
#include "tests/games/nwbt/support/nwbt_stage.h"

#include <gtest/gtest.h>

namespace nwbt_board_test {

using nwbt_test::NwbtStage;

// How many tiles the board shows.
int ShownTiles(NwbtStage& stage) {
    int shown = 0;
    for (engine::GameObject* row : stage.map().MapPanel->children()) {
        if (!row->activeSelf()) continue;
        for (engine::GameObject* tile : row->children()) shown += tile->activeSelf() ? 1 : 0;
    }
    return shown;
}

// Marker k of a tile shown exactly where the pattern has a star.
bool Shows(engine::GameObject& tile, const NWBT::Cells& pattern) {
    const auto markers = tile.children();
    for (std::size_t k = 0; k < markers.size(); ++k)
        if (markers[k]->activeSelf() != (pattern && (*pattern)[k] == 1)) return false;
    return true;
}

TEST(NwbtBoardTest, SimpleShowsTheNetAloneHardAndChallengeTheWholeBoard) {
    struct Case {
        const char* button;
        bool netOnly;
    };
    for (const Case& c : {Case{"SimpleBtn", true}, Case{"DifficultyBtn", false}, Case{"ChallengeBtn", false}}) {
        SCOPED_TRACE(c.button);
        NwbtStage stage;
        EXPECT_TRUE(stage.app().active("Canvas/StartPanel"));
        stage.choose(c.button);
        EXPECT_FALSE(stage.app().active("Canvas/StartPanel"));
        const auto& s = stage.data().StageData;
        const NWBT::IdGrid& grid = c.netOnly ? s.opens : s.maps;
        EXPECT_EQ(ShownTiles(stage), c.netOnly ? 6 : 36);
        // Every shown tile shows its id's pattern, the two holes are blank.
        const auto rows = stage.map().MapPanel->children();
        for (std::size_t r = 0; r < grid.size(); ++r)
            for (std::size_t col = 0; col < grid[r].size(); ++col) {
                const int v = grid[r][col];
                engine::GameObject& tile = *rows[r]->children()[col];
                if (v == 0) continue;
                const bool hole = s.opts.contains(v);
                EXPECT_TRUE(Shows(tile, hole ? nullptr : s.shows.at(v))) << r << "," << col;
                EXPECT_EQ(tile.getComponent<engine::Image>()->color(),
                          hole ? stage.map().FzMaterial : stage.map().MrMaterial);
            }
        EXPECT_EQ(stage.holes().size(), 2u);
        EXPECT_FALSE(stage.app().active("Canvas/Options/OptPanel"));
        // The hint marker sits on the first hole in board order.
        ASSERT_TRUE(stage.app().active("Canvas/HintMarker"));
        const auto marker = stage.app().world().find("Canvas/HintMarker")->position();
        const auto first = stage.map().HoleTile(stage.holes().front())->position();
        EXPECT_NEAR(marker.x, first.x, 1);
        EXPECT_NEAR(marker.y, first.y, 1);
    }
}

TEST(NwbtBoardTest, SelectingAnotherHoleReturnsTheFirstToBlankAndKeepsItsAnswer) {
    NwbtStage stage;
    stage.choose("DifficultyBtn");
    const auto holes = stage.holes();
    const int first = holes[0], second = holes[1];
    engine::GameObject& firstTile = *stage.map().HoleTile(first);
    engine::GameObject& secondTile = *stage.map().HoleTile(second);
    ASSERT_TRUE(stage.app().tap(stage.holePath(first)));
    EXPECT_FALSE(stage.app().active("Canvas/HintMarker")) << "a selection stops the hint";
    EXPECT_EQ(firstTile.getComponent<engine::Image>()->color(), stage.map().XzMaterial);
    EXPECT_EQ(stage.opts().XZMap(), first);
    EXPECT_EQ(stage.opts().XZOpt(), -1);

    // The candidates: the hole's own, each with its pattern.
    const auto& candidates = stage.data().StageData.opts.at(first);
    for (int k = 0; k < 12; ++k) {
        stage.showCandidate(k);  // six at a time, an arrow to the others
        engine::GameObject* tile = stage.app().world().find(NwbtStage::CandidatePath(k));
        ASSERT_TRUE(tile && tile->activeInHierarchy());
        EXPECT_TRUE(Shows(*tile, stage.data().StageData.shows.at(candidates[k]))) << k;
    }
    // A pick fills the hole at once; a second pick replaces it.
    stage.showCandidate(2);
    ASSERT_TRUE(stage.app().tap(NwbtStage::CandidatePath(2)));
    ASSERT_TRUE(stage.app().tap(NwbtStage::CandidatePath(5)));
    EXPECT_EQ(stage.map().xz_opts.at(first), candidates[5]);
    EXPECT_TRUE(Shows(firstTile, stage.data().StageData.shows.at(candidates[5])));
    EXPECT_EQ(stage.app().world().find(NwbtStage::CandidatePath(2))->getComponent<engine::Image>()->color(),
              stage.opts().MrMaterial);
    EXPECT_EQ(stage.app().world().find(NwbtStage::CandidatePath(5))->getComponent<engine::Image>()->color(),
              stage.opts().XzMaterial);

    ASSERT_TRUE(stage.app().tap(stage.holePath(second)));
    EXPECT_EQ(firstTile.getComponent<engine::Image>()->color(), stage.map().FzMaterial);
    EXPECT_EQ(secondTile.getComponent<engine::Image>()->color(), stage.map().XzMaterial);
    EXPECT_TRUE(Shows(firstTile, stage.data().StageData.shows.at(candidates[5]))) << "its answer stays";
    EXPECT_EQ(stage.map().xz_opts.at(first), candidates[5]);
    EXPECT_EQ(stage.opts().XZMap(), second);

    // A decoy tile takes no click.
    const auto& maps = stage.data().StageData.maps;
    for (std::size_t r = 0; r < maps.size(); ++r)
        for (std::size_t col = 0; col < maps[r].size(); ++col)
            if (maps[r][col] == -1) {
                ASSERT_TRUE(stage.app().tap("Canvas/Board/MapPanel/Row" + std::to_string(r) + "/Tile" +
                                            std::to_string(col)));
            }
    EXPECT_EQ(stage.opts().XZMap(), second);
    EXPECT_EQ(stage.map().xz_grid.get(), &secondTile);
}

TEST(NwbtBoardTest, EachPuzzleStartsWithNoPickAndOnlyItsOwnHolesTakeClicks) {
    NwbtStage stage;
    stage.choose("DifficultyBtn");
    const int hole = stage.holes()[0];
    stage.answer(hole, 3);
    ASSERT_NE(stage.opts().XZOpt(), -1);

    // A new puzzle: the old pick is forgotten, so 填入 puts nothing anywhere.
    ASSERT_TRUE(stage.app().tap("Canvas/Controls/PlayBtn"));
    EXPECT_EQ(stage.opts().XZMap(), -1);
    EXPECT_EQ(stage.opts().XZOpt(), -1);
    ASSERT_TRUE(stage.app().tap("Canvas/Controls/SRBtn"));
    EXPECT_TRUE(stage.map().xz_opts.empty());

    // Only the tiles of this puzzle's holes answer a click: every other
    // shown tile lets go of a listener it had as a hole before.
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(stage.app().tap("Canvas/Controls/PlayBtn"));
        const auto holes = stage.holes();
        for (engine::GameObject* row : stage.map().MapPanel->children())
            for (engine::GameObject* tile : row->children()) {
                if (!tile->activeInHierarchy()) continue;
                const bool isHole = tile == stage.map().HoleTile(holes[0]) || tile == stage.map().HoleTile(holes[1]);
                stage.app().tap(tile->path());
                EXPECT_EQ(stage.map().xz_grid.get() == tile, isHole) << tile->path();
                if (isHole) {
                    EXPECT_EQ(tile->getComponent<engine::Image>()->color(), stage.map().XzMaterial);
                }
            }
    }
}

TEST(NwbtBoardTest, SetShowIgnoresUnknownHolesAndCandidatesAndSubmitWaitsForAPuzzle) {
    NwbtStage stage;
    // Before any puzzle: submit does nothing at all.
    NWBT::BtnScript::nInstace->TJClick();
    stage.app().frames(1);
    EXPECT_EQ(stage.takePrompt(), "");
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));

    stage.choose("SimpleBtn");
    const int hole = stage.holes()[0];
    stage.map().SetShow(-5, hole);   // a decoy is no hole
    stage.map().SetShow(hole, -999);  // no such candidate
    EXPECT_TRUE(stage.map().xz_opts.empty());
    EXPECT_TRUE(Shows(*stage.map().HoleTile(hole), nullptr));
}

}  // namespace nwbt_board_test
