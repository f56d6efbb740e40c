// Taps on the real 4 × 4 board: only a tile next to the empty cell slides
// (never across a row's end), taps during a slide play after it in order,
// nothing moves on the hidden empty cell, and after each slide the save lists every tile once with one
// "-1|p", p the empty cell.
#include "games/szhrd/item_controy.h"
#include "tests/games/szhrd/support/szhrd_stage.h"

#include "engine/store/settings_service.h"

#include <gtest/gtest.h>

#include <map>

namespace szhrd_moves_test {

using szhrd::Board;
using szhrd_test::BoardWithEmptyAt;
using szhrd_test::SaveOf;
using szhrd_test::SzhrdStage;

// Opens the 4 × 4 board saved with the empty cell at `empty`.
Board OpenWithEmptyAt(SzhrdStage& stage, int empty) {
    const Board board = BoardWithEmptyAt(4, empty);
    auto& store = stage.app().world().system<engine::SettingsService>()->store();
    store.setString("data4", SaveOf(board));
    stage.start(4);
    EXPECT_EQ(stage.board(), board);
    return board;
}

void ExpectSaveOf(SzhrdStage& stage, const Board& board) {
    const auto items = szhrd::SplitItems(stage.storedString("data4"));
    ASSERT_EQ(items.size(), 16u);
    int empties = 0;
    for (const std::string& item : items) empties += item.rfind("-1|", 0) == 0;
    EXPECT_EQ(empties, 1);
    std::string error;
    const auto saved = szhrd::ReadSave(items, 4, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(*saved, board);
    EXPECT_NE(std::find(items.begin(), items.end(), "-1|" + std::to_string(szhrd::EmptyPosition(board))), items.end());
}

TEST(SzhrdMovesTest, OnlyATileNextToTheEmptyCellSlides) {
    SzhrdStage stage;
    struct Case {
        int empty, tapped;
        bool slides;
    };
    for (const Case& c : {Case{4, 5, false}, Case{9, 8, false}, Case{6, 2, true}, Case{6, 5, true}, Case{6, 7, true},
                          Case{6, 10, true}, Case{6, 16, false}, Case{6, 1, false}}) {
        SCOPED_TRACE("empty " + std::to_string(c.empty) + ", tap " + std::to_string(c.tapped));
        Board expected = OpenWithEmptyAt(stage, c.empty);
        const std::string saveBefore = stage.storedString("data4");
        EXPECT_EQ(szhrd::Tap(expected, 4, c.tapped), c.slides);
        stage.tap(c.tapped);
        EXPECT_EQ(stage.board(), expected);
        EXPECT_FALSE(stage.game().isMove);
        if (c.slides) {
            ExpectSaveOf(stage, expected);
            // The tile that slid is named by its new position, the empty cell's old one.
            EXPECT_TRUE(stage.app().active(stage.tilePath(c.empty)));
        } else {
            EXPECT_EQ(stage.storedString("data4"), saveBefore) << "nothing moved, nothing saved";
        }
    }
}

// A quick run of taps is never lost: taps made while a tile slides wait and
// play in order, each when its turn comes; one that by then lies nowhere
// near the empty cell moves nothing and the rest play on.
TEST(SzhrdMovesTest, TapsDuringASlidePlayAfterItInOrder) {
    SzhrdStage stage;
    Board expected = OpenWithEmptyAt(stage, 6);
    // Each tap takes two frames, well within the 0.2 s of a slide.
    ASSERT_TRUE(stage.app().tap(stage.tilePath(7)));
    ASSERT_TRUE(stage.game().isMove);
    ASSERT_TRUE(stage.app().tap(stage.tilePath(8))) << "next to the empty cell once 7 has slid";
    EXPECT_EQ(stage.game().waitingTaps(), 1u) << "waits for the slide";
    ASSERT_TRUE(stage.app().tap(stage.tilePath(1))) << "never next to it: moves nothing";
    ASSERT_TRUE(stage.app().tap(stage.tilePath(12))) << "next to it once 8 has slid";
    for (int p : {7, 8, 12}) ASSERT_TRUE(szhrd::Tap(expected, 4, p));
    stage.app().wait(0.8f);
    EXPECT_EQ(stage.board(), expected);
    EXPECT_FALSE(stage.game().isMove);
    EXPECT_EQ(stage.game().waitingTaps(), 0u);
    ExpectSaveOf(stage, expected);

    // The sliding tile pressed again goes back where it came from.
    ASSERT_TRUE(stage.app().tap(stage.tilePath(11)));
    ASSERT_TRUE(stage.game().isMove);
    ASSERT_TRUE(stage.app().tap(stage.tilePath(12))) << "the sliding tile itself, now named 12";
    stage.app().wait(0.6f);
    EXPECT_EQ(stage.board(), expected);
    ExpectSaveOf(stage, expected);

    // The hidden empty cell cannot be pressed; its tap handler does nothing either.
    const int empty = szhrd::EmptyPosition(expected);
    EXPECT_FALSE(stage.app().active(stage.tilePath(empty)));
    auto* hidden = stage.app().world().find(stage.tilePath(empty))->getComponent<szhrd::ItemControy>();
    ASSERT_EQ(hidden->showID, szhrd::kEmpty);
    hidden->ItemClick();
    stage.app().wait(0.3f);
    EXPECT_EQ(stage.board(), expected);
}

}  // namespace szhrd_moves_test

namespace szhrd_moves_test {

// RandmFK (no control offers it): 64 jumps of the empty cell on the 4 × 4
// board leave a solvable board, each tile named by its position and standing
// at that cell, and nothing saved (jumps are not moves).
TEST(SzhrdMovesTest, TheRandomSlideShuffleKeepsTheBoardPlayable) {
    SzhrdStage stage;
    stage.start(4);
    const auto fresh = stage.game().Numbers();
    std::map<int, engine::Vec3> cellAt;  // where each position's cell lies, from the fresh board
    for (int p = 1; p <= 16; ++p)
        if (engine::GameObject* o = stage.app().world().find(stage.tilePath(p))) cellAt[p] = o->localPosition();
    stage.game().RandmFK();
    EXPECT_FALSE(stage.game().isMove);
    const auto board = stage.board();
    EXPECT_NE(board, fresh);
    EXPECT_TRUE(szhrd::IsSolvable(board, 4));
    EXPECT_EQ(stage.storedString("data4"), "");
    for (int p = 1; p <= 16; ++p) {
        const engine::GameObject* o = stage.app().world().find(stage.tilePath(p));
        ASSERT_NE(o, nullptr) << p;
        EXPECT_EQ(o->getComponent<szhrd::ItemControy>()->dicID, p);
        if (cellAt.count(p)) {
            EXPECT_EQ(o->localPosition(), cellAt[p]) << p;
        }
    }
}

}  // namespace szhrd_moves_test
