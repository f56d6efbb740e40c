// The board screens through the real scene: 9, 25 and 49 rotate buttons;
// a press on a corner, edge or inner block turns it a quarter clockwise in
// the board and in its views, every turn; four presses restore it; a colour
// the colour list does not hold shows hidden and is logged.
#include "games/xzpt/map_item.h"
#include "games/xzpt/rotate_control.h"
#include "tests/games/xzpt/support/xzpt_stage.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace xzpt_board_test {

using xzpt_test::GameMode;
using xzpt_test::Grid;
using xzpt_test::Press;
using xzpt_test::XzptStage;

// Every cell's view holds the board's colour and paints the colour list's entry for it.
void ExpectViewsShowTheBoard(XzptStage& s) {
    ASSERT_EQ(s.viewValues(), s.data().oprs);
    const auto colours = s.viewColours();
    for (std::size_t k = 0; k < colours.size(); ++k)
        ASSERT_EQ(colours[k], s.stage().ColorList.at(static_cast<std::size_t>(s.data().oprs.cells[k] - 1)))
            << "cell " << k;
}

TEST(XzptBoardTest, EachScreenHasABlockButtonOverEveryInnerCorner) {
    XzptStage s;
    for (const auto& [n, buttons] : {std::pair{4, 9}, {6, 25}, {8, 49}}) {
        engine::GameObject* panel = s.app().world().find("Canvas/StagePanel/Map" + std::to_string(n) + "Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->find("OprPanel")->childCount(), static_cast<std::size_t>(buttons));
        EXPECT_EQ(panel->find("GridPanel")->childCount(), static_cast<std::size_t>(n * n));
        EXPECT_EQ(panel->find("GoalPanel")->childCount(), static_cast<std::size_t>(n * n));
        EXPECT_NE(panel->find("OprPanel/" + XZPT::ButtonName(n - 2, n - 2)), nullptr);
    }
}

TEST(XzptBoardTest, APressTurnsItsBlockOnTheBoardAndInTheViewsEveryTime) {
    struct Case {
        GameMode mode;
        Press p;
        const char* where;
    };
    XzptStage s;
    for (const Case& c : {Case{GameMode::Show4X4, {0, 0}, "corner"}, Case{GameMode::Show4X4, {2, 1}, "bottom edge"},
                          Case{GameMode::Show6X6, {2, 4}, "right edge"}, Case{GameMode::Show6X6, {2, 2}, "inner"},
                          Case{GameMode::Show8X8, {6, 6}, "corner"}, Case{GameMode::Show8X8, {3, 5}, "inner"}}) {
        SCOPED_TRACE(std::string(XZPT::InfoOf(c.mode).title) + " " + c.where);
        s.play(c.mode);
        // A board whose every cell differs from its block neighbours in the
        // views' eyes: colours 1..4 in a 2 × 2 pattern, so each turn shows.
        const int n = XZPT::InfoOf(c.mode).size;
        Grid board(n);
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col) board.at(r, col) = 1 + (r % 2) * 2 + (col % 2);
        s.lay(s.data().goals, board);
        for (int t = 1; t <= 4; ++t) {
            const Grid before = s.data().oprs;
            s.press(c.p);
            const Grid& after = s.data().oprs;
            const int i = c.p.i, j = c.p.j;
            ASSERT_EQ(after.at(i, j), before.at(i + 1, j)) << "turn " << t;
            ASSERT_EQ(after.at(i + 1, j), before.at(i + 1, j + 1));
            ASSERT_EQ(after.at(i + 1, j + 1), before.at(i, j + 1));
            ASSERT_EQ(after.at(i, j + 1), before.at(i, j));
            ASSERT_NO_FATAL_FAILURE(ExpectViewsShowTheBoard(s));
        }
        EXPECT_EQ(s.data().oprs, board) << "four turns restore the block";
    }
}

// Each accepted turn sends the 2 × 2 picture over the button for a 0.3 s
// quarter turn; then it hides.
TEST(XzptBoardTest, ATurnPlaysTheQuarterTurnOverThePressedBlock) {
    XzptStage s;
    s.play(GameMode::Show6X6);
    s.press({1, 3});
    const std::string picture = s.screen() + "/RotatePanel/GridPanel";
    ASSERT_TRUE(s.app().active(picture));
    engine::GameObject* shown = s.app().world().find(picture);
    engine::GameObject* button = s.app().world().find(s.screen() + "/OprPanel/" + XZPT::ButtonName(1, 3));
    EXPECT_EQ(shown->localPosition().x, button->localPosition().x);
    EXPECT_EQ(shown->localPosition().y, button->localPosition().y);
    // Half way through, a quarter of the way round the other way: clockwise on screen.
    auto& turn = *shown->getComponent<XZPT::RotateControl>();
    EXPECT_EQ(turn.rotate_type, XZPT::RotateType::Z);
    s.app().wait(0.15f - turn.spend_time);
    EXPECT_NEAR(turn.spend_time, 0.15f, 0.02f);
    EXPECT_NEAR(shown->localEulerAngles().z, 360 - 45, 5) << "about −45°";
    s.app().wait(0.25f);
    EXPECT_FALSE(s.app().active(picture));
    EXPECT_EQ(turn.rotate_type, XZPT::RotateType::N);
    EXPECT_NEAR(shown->localEulerAngles().z, 270, 0.5f) << "the full quarter turn, then hidden";

    // The next turn starts again from the picture's first rotation.
    s.press({2, 2});
    EXPECT_TRUE(s.app().active(picture));
    EXPECT_LT(turn.spend_time, 0.1f);
    EXPECT_GT(shown->localEulerAngles().z, 360 - 30) << "starting near 0°";
}

TEST(XzptBoardTest, AColourTheListDoesNotHoldShowsHiddenAndIsLogged) {
    XzptStage s;
    s.play(GameMode::Show4X4);
    testing_support::LogCapture log;
    XZPT::MapItem& cell = *s.stage().map_dict.at(4).maps[1][2];
    for (int value : {0, 5, -3}) {
        cell.Show(value);
        EXPECT_EQ(cell.image->color(), s.stage().HideColor) << value;
    }
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "cell [1, 2] has colour 5"));
    cell.Show(3);
    EXPECT_EQ(cell.image->color(), s.stage().ColorList.at(2));
}

}  // namespace xzpt_board_test
