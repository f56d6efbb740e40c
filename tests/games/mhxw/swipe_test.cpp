// Swipes on the real board, as drags: the threshold in canvas units at any
// window size, the four ways, a perfect diagonal as the column, the edge
// tile coming back at the far edge, n slides restoring the board, and
// swipes during a slide played after it in order.
#include "games/mhxw/board_layout.h"
#include "games/mhxw/img_controy.h"
#include "games/mhxw/item_controy.h"
#include "tests/games/mhxw/support/mhxw_stage.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace mhxw_swipe_test {

using mhxw_test::Board;
using mhxw_test::BoardOf;
using mhxw_test::CellPos;
using mhxw_test::Direction;
using mhxw_test::MhxwStage;

// No slide can solve it, so practice never passes it.
const Board kFixture = BoardOf({"0123", "1230", "2301", "3012"});

// The cell a tile object lies in now.
std::optional<CellPos> CellOfTile(MhxwStage& stage, const engine::GameObject* tile) {
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (engine::GameObject* child : stage.map()->item(x, y)->gameObject().children())
                if (child == tile) return CellPos{x, y};
    return std::nullopt;
}

TEST(MhxwSwipeTest, ADragSlidesTheTilesRowOrColumnOrNothing) {
    struct Case {
        const char* what;
        CellPos from;
        float dx, dy;                  // canvas units, y up
        std::optional<Direction> way;  // none: a tap, nothing slides
        CellPos lands;                 // where the swiped tile lies afterwards
    };
    const Case cases[] = {
        {"15 units: a tap", {1, 1}, 15, 0, std::nullopt, {1, 1}},
        {"12 and 12: 17 units, a tap", {1, 1}, 12, -12, std::nullopt, {1, 1}},
        {"left from column 0 wraps to column 3", {0, 1}, -60, 0, Direction::左边, {3, 1}},
        {"right from column 3 wraps to column 0", {3, 1}, 60, 5, Direction::右边, {0, 1}},
        {"up from row 0 wraps to row 3", {1, 0}, 5, 60, Direction::上边, {1, 3}},
        {"down from row 3 wraps to row 0", {1, 3}, 0, -60, Direction::下边, {1, 0}},
        {"left from inside", {2, 2}, -25, 0, Direction::左边, {1, 2}},
        {"a perfect diagonal up slides the column", {2, 2}, 40, 40, Direction::上边, {2, 1}},
        {"a perfect diagonal down slides the column", {2, 1}, -30, -30, Direction::下边, {2, 2}},
    };
    MhxwStage stage;
    stage.choose("sl4Btn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage.setBoard(kFixture);
        const engine::GameObject* swiped = &stage.map()->item(c.from.x, c.from.y)->gameObject().child(0);
        stage.swipe(c.from, c.dx, c.dy);
        Board expected = kFixture;
        if (c.way) mhxw::ApplySlide(expected, {c.from, *c.way});
        EXPECT_EQ(stage.board(), expected);
        const CellPos lands = c.way ? mhxw::Destination(4, c.from, *c.way) : c.from;
        EXPECT_EQ(lands, c.lands);
        EXPECT_EQ(CellOfTile(stage, swiped), lands);
        auto* tile = stage.map()->item(lands.x, lands.y)->gameObject().child(0).getComponent<mhxw::ImgControy>();
        EXPECT_EQ(tile->coordinateX, lands.x);
        EXPECT_EQ(tile->coordinateY, lands.y);
    }
}

// The threshold is 20 canvas units however large the window.
TEST(MhxwSwipeTest, TheThresholdHoldsAtAnyWindowSize) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{450, 800}, Case{900, 1600}, Case{300, 534}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        mhxw_test::StageSetup setup;
        setup.width = c.width;
        setup.height = c.height;
        MhxwStage stage(setup);
        stage.choose("sl4Btn");
        stage.setBoard(kFixture);
        stage.swipe({1, 1}, 17, 0);
        EXPECT_EQ(stage.board(), kFixture) << "17 units";
        stage.swipe({1, 1}, 23, 0);
        Board expected = kFixture;
        mhxw::ApplySlide(expected, {{1, 1}, Direction::右边});
        EXPECT_EQ(stage.board(), expected) << "23 units";
    }
}

// In a contest nothing passes by itself, so columns may be slid freely too.
TEST(MhxwSwipeTest, NSlidesOneWayRestoreTheBoardAndEveryTileToItsCell) {
    MhxwStage stage;
    stage.choose("bs6Btn");
    const Board start = stage.board();
    ASSERT_TRUE(mhxw::IsDeal(start));
    for (Direction d : {Direction::左边, Direction::右边, Direction::上边, Direction::下边}) {
        SCOPED_TRACE(ToString(d));
        const CellPos tile = mhxw::Horizontal(d) ? CellPos{2, 4} : CellPos{4, 2};
        CellPos at = tile;
        for (int i = 0; i < 6; ++i) {
            stage.play({at, d});
            at = mhxw::Destination(6, at, d);
        }
        EXPECT_EQ(stage.board(), start);
    }
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const std::string name = std::to_string(x) + "_" + std::to_string(y);
            auto& cell = stage.map()->item(x, y)->gameObject();
            ASSERT_EQ(cell.childCount(), 1u);
            EXPECT_EQ(cell.child(0).name(), name);
        }
}

// Swipes made while a slide runs wait and play after it, in the order made,
// each on the cell pressed (cells stand still while tiles pass over them):
// a quick run of swipes moves the board as many times, and every cell holds
// exactly one tile at the end.
TEST(MhxwSwipeTest, SwipesDuringASlidePlayAfterItInOrder) {
    struct Swipe {
        CellPos at;
        float dx, dy;  // canvas units, y up
        Direction way;
    };
    struct Case {
        const char* what;
        std::vector<Swipe> swipes;
    };
    const Case cases[] = {
        {"two quick lefts on one row", {{{1, 1}, -60, 0, Direction::左边}, {{1, 1}, -60, 0, Direction::左边}}},
        {"left, then up a column the row crosses",
         {{{1, 1}, -60, 0, Direction::左边}, {{2, 1}, 0, 60, Direction::上边}}},
        {"three: right, down, right",
         {{{0, 2}, 60, 0, Direction::右边}, {{3, 0}, 0, -60, Direction::下边}, {{1, 2}, 60, 0, Direction::右边}}},
    };
    MhxwStage stage;
    stage.choose("sl4Btn");
    auto& app = stage.app();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage.setBoard(kFixture);
        Board expected = kFixture;
        for (const Swipe& s : c.swipes) {
            const mhxw::CanvasPoint from = mhxw::CellScriptPoint(4, s.at);
            app.drag({from.x, from.y}, {from.x + s.dx, from.y - s.dy}, 0.1f);  // a third of a slide
            mhxw::ApplySlide(expected, {s.at, s.way});
        }
        EXPECT_TRUE(stage.map()->sliding());
        EXPECT_GE(stage.map()->waitingSwipes(), 1u) << "the later swipes wait";
        app.wait(mhxw::MapControy::kSlideSeconds * static_cast<float>(c.swipes.size()) + 0.2f);
        EXPECT_FALSE(stage.map()->sliding());
        EXPECT_EQ(stage.map()->waitingSwipes(), 0u);
        EXPECT_EQ(stage.board(), expected);
        EXPECT_TRUE(mhxw::IsDeal(stage.board())) << "every cell holds one tile";
    }
}

}  // namespace mhxw_swipe_test
