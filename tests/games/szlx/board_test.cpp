// The playing board through the real scene: the stepping rule on real cells,
// lines drawn, pulled back, cut and continued by pressing, moving and
// releasing on the cells as a finger would (quicker than a frame too), the
// lines' strokes and the numbers' text.
#include "engine/ui/rect_transform.h"
#include "games/szlx/line_stroke.h"
#include "games/szlx/szlx_art.h"
#include "tests/games/szlx/support/szlx_stage.h"

#include <gtest/gtest.h>

namespace szlx_board_test {

using szlx::ItemState;
using szlx::Line;
using szlx_test::StageSetup;
using szlx_test::StageText;
using szlx_test::SzlxStage;

// One start cell and a snake 0 1 2 / 5 4 3 / 6 7 8 (values by position).
const std::string kSnake = StageText(3, 3, {0, 1, 2, 5, 4, 3, 6, 7, 8});
// Two start cells on the left, numbers 1 and 2 beside each.
const std::string kTwoLines = StageText(3, 2, {0, 1, 2, 0, 1, 2});

// Puts the text in place of stage 7, the number that open() plays.
StageSetup WithStage(const std::string& text) {
    StageSetup setup;
    setup.stages[7] = text;
    return setup;
}

class SzlxBoardTest : public ::testing::Test {
protected:
    // The stage is built here and not in the fixture's constructor, because each test brings its
    // own grid and the text must be in the setup before the program starts.
    void open(const std::string& text) {
        stage = std::make_unique<SzlxStage>(WithStage(text));
        stage->play(7);
    }
    std::unique_ptr<SzlxStage> stage;
};

// The grid is 3 3 7 after a start cell, then 8 5 2 9, then 0 6 8 6, in rows of four. A step is
// allowed to a cell directly beside, above or below whose value is equal or higher. Cells 3 and 4
// are neighbours by index only, so the values 7 and 8 do not help them.
TEST_F(SzlxBoardTest, CheckLinkOnRealCells) {
    open(StageText(4, 3, {0, 3, 3, 7, 8, 5, 2, 9, 0, 6, 8, 6}));
    struct Case {
        int from, to;
        bool linked;
        const char* what;
    };
    const Case cases[] = {
        {1, 2, true, "3 to 3 beside"},        {2, 3, true, "3 to 7 beside"},
        {3, 2, false, "7 to 3"},              {2, 1, true, "3 to 3 to the left"},
        {3, 4, false, "the last column does not wrap to the next row (7 to 8)"},
        {1, 5, true, "down, 3 to 5"},         {6, 2, true, "up, 2 to 3"},
        {5, 1, false, "up, 5 to 3 falls"},    {1, 3, false, "two cells apart in a row"},
        {1, 9, false, "two rows apart"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stage->board().CheckLink(*stage->cell(c.from), *stage->cell(c.to)), c.linked) << c.what;
    // With one argument the question is whether any step is left. Cell 1 holds 3 and can go on to
    // 3 or 5, while cell 7 holds 9 between 7, 2 and 6.
    EXPECT_TRUE(stage->board().CheckLink(*stage->cell(1))) << "cell 1 may go on to 2 or 5";
    EXPECT_FALSE(stage->board().CheckLink(*stage->cell(7))) << "9 has only smaller neighbours";
}

// Cell 5 lies under cell 2 and holds 3, so 0, 1, 2, 5 is a line with the values 0 to 3. Moving
// back to the last cell but one takes the end off, and the cell taken off must lose both its link
// state and the line's colour.
TEST_F(SzlxBoardTest, DrawingBackOverTheLineShortensItAndRestoresTheColour) {
    open(kSnake);
    stage->press(0);
    stage->moveTo(1);
    stage->moveTo(2);
    stage->moveTo(5);
    ASSERT_EQ(stage->lines(), (std::vector<Line>{{0, 1, 2, 5}}));
    const auto start = szlx::StartColors()[0];
    EXPECT_EQ(stage->cell(5)->CurColor, start) << "the line's colour travels along it";
    EXPECT_EQ(stage->cell(5)->Background()->color(), start);

    stage->moveTo(2);
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1, 2}}));
    EXPECT_EQ(stage->cell(5)->ItemState, ItemState::Unlink);
    EXPECT_EQ(stage->cell(5)->Background()->color(), (engine::Color{1, 1, 1, 1}));
    stage->release();
}

// A press that hits no cell is not lost: it stays undecided until the finger reaches a cell that
// can be picked. Cell 4 belongs to no line and is passed over, then cell 2 picks the line up and
// cell 5 extends it.
TEST_F(SzlxBoardTest, APressOnEmptySpaceSlidingOntoTheLinesEndContinuesIt) {
    open(kSnake);
    stage->drawLine({0, 1, 2});
    ASSERT_EQ(stage->lines(), (std::vector<Line>{{0, 1, 2}}));
    // Below the grid, on the panel: no cell.
    stage->pressAt({360, 1000});
    stage->moveTo(4);  // unlinked: the press keeps waiting
    stage->moveTo(2);  // the line's end: picked
    stage->moveTo(5);
    stage->release();
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1, 2, 5}}));
}

// The cell pressed stays in the line and becomes its new end, so the second stroke can start at
// cell 1 and give 0, 1, 2, 5. Pressing the start cell leaves just that cell, not an empty line.
TEST_F(SzlxBoardTest, APressCutsTheLineBackToTheCellPressed) {
    open(kSnake);
    stage->drawLine({0, 1, 2, 5, 4});
    stage->press(1);
    stage->release();
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1}})) << "a middle cell: cut there";
    EXPECT_EQ(stage->cell(2)->ItemState, ItemState::Unlink);
    stage->drawLine({1, 2, 5});
    stage->press(0);
    stage->release();
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0}})) << "the start cell: the whole line back";
}

// Cell 1 lies above cell 4 and both hold 1, so the stepping rule alone would allow the move. Only
// its belonging to the first line keeps it out. The refused move leaves the stroke alive with its
// end at cell 4, from where it goes on to 5.
TEST_F(SzlxBoardTest, AnotherLinesCellsAreNeverEntered) {
    open(kTwoLines);
    stage->drawLine({0, 1});
    stage->press(3);
    stage->moveTo(4);
    stage->moveTo(1);  // the other line's cell, 1 after 1
    stage->moveTo(5);
    stage->release();
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1}, {3, 4, 5}}));
    EXPECT_EQ(stage->cell(1)->CurColor, szlx::StartColors()[0]);
    EXPECT_EQ(stage->cell(4)->CurColor, szlx::StartColors()[1]) << "start colours in row-major order";
}

// The cut of the second line from 3, 4 to 3 shows that the new press was seen. Had the finger been
// taken as still holding the first line, the step from 1 to the start cell's 0 would be refused
// and the second line would keep both cells.
TEST_F(SzlxBoardTest, APressInTheFrameOfTheLastReleasePicksAnew) {
    open(kTwoLines);
    stage->drawLine({3, 4});
    stage->press(0);
    stage->moveTo(1);
    // Still held on line one's end: release and press on line two's start at once.
    stage->releaseAndPress(3);
    stage->release();
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1}, {3}}));
}

// The first press makes a line for both start cells, which already fills this 2 × 1 grid. IsPass
// looks at the cover alone, whereas the pass panel also needs a stroke that adds a cell.
TEST_F(SzlxBoardTest, StartCellsAloneAreCoveredAtTheFirstPressButNotPassed) {
    open(StageText(2, 1, {0, 0}));
    stage->press(0);
    stage->release();
    EXPECT_TRUE(stage->board().IsPass());
    EXPECT_FALSE(stage->passShown()) << "a pass is reported only when a cell is added";
    EXPECT_EQ(stage->storedText("SZLXlevels"), "");
}

// The line runs through the values 0 to 8 and fills the grid. Before a pass, the press on cell 1
// would cut it back to 0, 1, so an unchanged line shows that the press itself is ignored.
TEST_F(SzlxBoardTest, AfterAPassStrokesChangeNothing) {
    open(kSnake);
    stage->drawLine({0, 1, 2, 5, 4, 3, 6, 7, 8});
    ASSERT_TRUE(stage->passShown());
    ASSERT_TRUE(stage->app().tap("Canvas/PassPanel/HideBtn"));
    stage->press(1);
    stage->moveTo(2);
    stage->release();
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1, 2, 5, 4, 3, 6, 7, 8}}));
}

// A drag quicker than the frames: the pointer crosses cells between two
// frames, the last stretch and the release come in one frame, and a tap
// comes and goes within one. Each cell crossed joins the line in order, and
// the tap still cuts.
TEST_F(SzlxBoardTest, CellsCrossedBetweenTwoFramesAndATapWithinOneAllCount) {
    open(kSnake);
    stage->press(0);
    stage->moveTo(2);  // over 1 on the way, in one frame
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1, 2}}));
    stage->moveTo(5);
    stage->moveToAndRelease(3);  // back along the middle row, over 4 onto 3, and let go in the same frame
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1, 2, 5, 4, 3}}));
    stage->tapInOneFrame(1);
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0, 1}})) << "the quick tap cut the line";
}

engine::GameObject* StrokePart(SzlxStage& stage, int cell, const std::string& part) {
    return stage.app().world().find("Canvas/StagePanel/MapPanel/Item" + std::to_string(cell) + "/Line" +
                                    (part.empty() ? "" : "/" + part));
}

// Which arms of each cell's stroke show, for the line 0 1 2 5 4 (a turn
// down at 2 and one to the left at 5) on the snake.
TEST_F(SzlxBoardTest, EachLineIsAStrokeThroughItsCellsCentresTurnsIncluded) {
    open(kSnake);
    stage->drawLine({0, 1, 2, 5, 4});
    const struct {
        int cell;
        unsigned arms;  // 0 with `on` false: no stroke
        bool on;
    } cases[] = {
        {0, szlx::kArmRight, true},
        {1, szlx::kArmLeft | szlx::kArmRight, true},
        {2, szlx::kArmLeft | szlx::kArmDown, true},
        {5, szlx::kArmUp | szlx::kArmLeft, true},
        {4, szlx::kArmRight, true},
        {3, 0, false},
        {6, 0, false},
        {8, 0, false},
    };
    const struct {
        const char* name;
        unsigned arm;
        engine::Vec2 way;
    } arms[] = {{"Left", szlx::kArmLeft, {-1, 0}},
                {"Right", szlx::kArmRight, {1, 0}},
                {"Up", szlx::kArmUp, {0, 1}},
                {"Down", szlx::kArmDown, {0, -1}}};
    const engine::Color stroke = szlx::StrokeColor(szlx::StartColors()[0]);
    for (const auto& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        engine::GameObject* line = StrokePart(*stage, c.cell, "");
        ASSERT_NE(line, nullptr) << "every cell carries a stroke";
        EXPECT_EQ(stage->app().active(line->path()), c.on);
        if (!c.on) continue;
        EXPECT_TRUE(StrokePart(*stage, c.cell, "Dot")->activeSelf());
        for (const auto& a : arms) {
            engine::GameObject* arm = StrokePart(*stage, c.cell, a.name);
            ASSERT_NE(arm, nullptr) << a.name;
            EXPECT_EQ(arm->activeSelf(), (c.arms & a.arm) != 0) << a.name;
            if (!arm->activeSelf()) continue;
            EXPECT_EQ(arm->getComponent<engine::Image>()->color(), stroke) << a.name;
            // From the centre to half the pitch (100): the neighbour's arm goes on from there.
            const auto* rect = arm->getComponent<engine::RectTransform>();
            const engine::Vec2 far = rect->anchoredPosition() + engine::Vec2{a.way.x * rect->size().x / 2,
                                                                             a.way.y * rect->size().y / 2};
            EXPECT_FLOAT_EQ(far.x, a.way.x * 50) << a.name;
            EXPECT_FLOAT_EQ(far.y, a.way.y * 50) << a.name;
        }
    }

    // Pulled back to 2: the turn at 2 goes, and so do 5's and 4's strokes; 重来 takes them all.
    stage->press(2);
    stage->release();
    EXPECT_FALSE(StrokePart(*stage, 2, "Down")->activeSelf());
    EXPECT_TRUE(StrokePart(*stage, 2, "Left")->activeSelf());
    EXPECT_FALSE(stage->app().active(StrokePart(*stage, 5, "")->path()));
    EXPECT_FALSE(stage->app().active(StrokePart(*stage, 4, "")->path()));
    ASSERT_TRUE(stage->app().tap("Canvas/StagePanel/Controls/ResetBtn"));
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(stage->app().active(StrokePart(*stage, c, "")->path())) << c;
}

// Numbers are text in one size whatever their digits (two-digit numbers
// were pictures half the height of one digit); the start cell keeps its picture.
TEST_F(SzlxBoardTest, NumbersOfOneTwoAndThreeDigitsAreTextOfOneSize) {
    open(StageText(4, 1, {0, 7, 12, 133}));
    const std::string map = "Canvas/StagePanel/MapPanel/Item";
    const int size = stage->cell(1)->ItemShow->fontSize;
    EXPECT_GE(size, 40) << "as large as a one-digit number reads";
    for (int c : {1, 2, 3}) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(stage->app().active(map + std::to_string(c) + "/Text"));
        EXPECT_EQ(stage->app().text(map + std::to_string(c) + "/Text"), std::to_string(stage->cell(c)->ItemValue));
        EXPECT_EQ(stage->cell(c)->ItemShow->fontSize, size);
        EXPECT_FALSE(stage->app().active(map + std::to_string(c) + "/Image")) << "no number picture";
    }
    EXPECT_TRUE(stage->app().active(map + "0/Image")) << "the start picture";
    EXPECT_FALSE(stage->app().active(map + "0/Text"));
}

// Cell 4 is no start cell and has no line to continue, so the press adds nothing of its own. It
// still brings back a line for each start cell, 0 and 3.
TEST_F(SzlxBoardTest, ResetTakesEveryLineOffAndTheNextPressMakesThemAgain) {
    open(kTwoLines);
    stage->drawLine({0, 1, 2});
    ASSERT_TRUE(stage->app().tap("Canvas/StagePanel/Controls/ResetBtn"));
    EXPECT_TRUE(stage->lines().empty());
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(stage->cell(c)->ItemState, ItemState::Unlink) << c;
        EXPECT_EQ(stage->cell(c)->CurColor, stage->cell(c)->InitColor) << c;
    }
    stage->press(4);
    stage->release();
    EXPECT_EQ(stage->lines(), (std::vector<Line>{{0}, {3}}));
}

// Only the difference is compared, since opening the stage may already have used some time.
// UseTime drops the fraction, so 2.9 seconds count as 2.
TEST_F(SzlxBoardTest, TheTimeCountsWithNoFingerDown) {
    open(kSnake);
    const float before = stage->board().use_time;
    stage->app().wait(2.5f);
    EXPECT_NEAR(stage->board().use_time - before, 2.5f, 0.1f);
    EXPECT_EQ(stage->board().UseTime(), static_cast<int>(stage->board().use_time));
}

}  // namespace szlx_board_test
