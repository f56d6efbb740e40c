// Moves through the real board: every square of the tapped colour steps at
// once, pushing lines of other colours, stopped by edges, blocked cells and
// other groups; direction changers, colour changers, stars and teleports act
// through the physics' trigger reports as the squares move frame by frame.
#include "board_fixture.h"
#include "tests/support/log_capture.h"

namespace slidebox_board_test {
namespace {

struct MoveCase {
    const char* name;
    std::vector<std::string> board;
    int row, column;  // the tapped square
    // Written as Layout() prints it: squares only, so blocked cells, stars, changers and teleports
    // show as "." here even though they are still on the board.
    std::vector<std::string> after;
    // One tap is one step however many squares it moves: 1 when at least one group moves, 0 when
    // all are blocked.
    int stepsRecorded;
};

class MoveTableTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTableTest, TapMovesTheColourGroupsOneCell) {
    const MoveCase& c = GetParam();
    BoardWorld board;
    board.Play(c.board);
    board.Tap(c.row, c.column);
    // 32 frames of 1/32 s, one second of game time, so glides and teleport trips have ended before
    // the board is read.
    board.settle();
    EXPECT_EQ(board.Layout(), c.after);
    EXPECT_EQ(board.stepsRecorded, c.stepsRecorded);
    EXPECT_EQ(board.steps->StackTexts().size(), static_cast<std::size_t>(c.stepsRecorded));
    // Squares() holds the whole pool, so squares the level doesn't use are skipped.
    for (const slidebox::Square* s : board.field->Squares())
        if (s->IsActive()) {
            EXPECT_EQ(s->State, slidebox::Square::States::Idle) << s->Name();
            // Stops the test here on null, because the next line dereferences CellUnder.
            ASSERT_NE(s->CellUnder, nullptr);
            EXPECT_TRUE(slidebox::Tools::IsVectors2DEqual(s->CellUnder->Pos().xy(), s->Pos().xy())) << s->Name();
        }
}

// In the last case red enters the teleport at row 0, column 1, comes out at its partner in row 1,
// column 0, and is carried on to the right into column 1, pushing green to column 2 with its arrow
// still up. A teleport therefore needs room beyond its partner: with the partner in the last
// column the whole step is refused.
const MoveCase kMoveCases[] = {
    {"ThreeInARowAtTheEdgeMoveNothing", {"R> B> G>"}, 0, 0, {"R> B> G>"}, 0},
    {"PushedLineTravelsInThePushersDirection", {"R> B^ Gv ."}, 0, 0, {". R> B^ Gv"}, 1},
    {"TwoRedsSideBySideBothMove", {"R> R> . ."}, 0, 1, {". R> R> ."}, 1},
    {"TwoRedsHeadingForOneCellAreBothBlocked", {"R> . R<"}, 0, 0, {"R> . R<"}, 0},
    {"TwoRedsFacingOnNeighbouringCellsAreBlocked", {". R> R< ."}, 0, 1, {". R> R< ."}, 0},
    {"ARedBehindAStuckRedStays", {". R> R>"}, 0, 1, {". R> R>"}, 0},
    {"OneGroupBlockedTheOtherMoves", {"R> # . Rv", ". . . ."}, 0, 0, {"R> . . .", ". . . Rv"}, 1},
    {"BlockedCellStopsTheLine", {"R> B> # ."}, 0, 0, {"R> B> . ."}, 0},
    {"OtherColoursStayPut", {"R> . B> ."}, 0, 0, {". R> B> ."}, 1},
    {"DirectionChangerTurnsTheArrowForTheNextMove", {"R> D^ .", ". . ."}, 0, 0, {". R^ .", ". . ."}, 1},
    {"ColourChangerRecolours", {"R> Cg . ."}, 0, 0, {". G> . ."}, 1},
    {"RedPushesBlueIntoATeleport", {"R> B> T1 . .", ". T1 . . ."}, 0, 0, {". R> . . .", ". . B> . ."}, 1},
    {"TeleportWithNothingBeyondItsPartnerBlocks", {"R> T1 .", ". . T1"}, 0, 0, {"R> . .", ". . ."}, 0},
    {"TeleportOutPushesTheLineAhead", {"R> T1 . .", "T1 G^ . ."}, 0, 0, {". . . .", ". R> G^ ."}, 1},
};

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Moves, MoveTableTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MovementTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own world and
    // zeroed counters.
    BoardWorld board;
};

TEST_F(MovementTest, TapWhileASquareMovesIsIgnored) {
    board.Play({"R> . . .", "B> . . ."});
    board.Tap(0, 0);
    board.frames(2);
    board.squares->Move(*board.field->Squares()[1]);  // blue, while red is on its way
    board.settle();
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{". R> . .", "B> . . ."}));
    EXPECT_EQ(board.stepsRecorded, 1);
    // The same move now succeeds, so it was red's glide and not the board that held blue back;
    // blue still being in column 0 before this tap shows the earlier call was not queued either.
    board.Tap(1, 0);
    board.settle();
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{". R> . .", ". B> . ."}));
}

TEST_F(MovementTest, SquareOnAStarOfItsColourGlowsAndSolvesOthersDoNot) {
    board.Play({"R> b . .", "G> g . ."});
    board.Tap(0, 0);  // red onto a blue star
    board.settle();
    // Squares are handed out in the reading order of the board, so index 0 is red and index 1 is
    // green.
    slidebox::Square& red = *board.field->Squares()[0];
    EXPECT_FALSE(red.FlashCircle()->activeSelf());
    EXPECT_EQ(board.levels->HoverStars(), 0);

    board.Tap(1, 0);  // green onto its star: glows, counts, but one of two stars stays bare
    board.settle();
    slidebox::Square& green = *board.field->Squares()[1];
    EXPECT_TRUE(green.FlashCircle()->activeSelf());
    EXPECT_FLOAT_EQ(green.SpriteRenFlash()->color().a, green.InitFlashAlpha());
    EXPECT_TRUE(slidebox::ExtensionMethods::CompareRGB(green.SpriteRenFlash()->color(), ColourOf('g')));
    EXPECT_EQ(board.levels->HoverStars(), 1);
    // Both stars have a square on them by now, but red on blue doesn't count, so the level stays
    // open.
    EXPECT_EQ(board.completions, 0);

    board.Tap(1, 1);  // leaving the star stops the glow and the count
    board.settle();
    EXPECT_FALSE(green.FlashCircle()->activeSelf());
    EXPECT_EQ(board.levels->HoverStars(), 0);
}

TEST_F(MovementTest, CoveringEveryStarCompletesTheLevelOnce) {
    board.Play({"R> r .", "Rv . .", "r . ."});
    // One tap covers both stars: the first red goes right to row 0, column 1 and the second goes
    // down to row 2, column 0. Completion must still fire once, not once a star.
    board.Tap(0, 0);
    board.settle();
    EXPECT_EQ(board.levels->HoverStars(), 2);
    EXPECT_EQ(board.completions, 1);
    EXPECT_FALSE(board.world.system<engine::Audio>()->plays().empty());
}

TEST_F(MovementTest, SeeThroughFadesSquaresAndArrowsAndBack) {
    board.Play({"R> . G>"});
    board.transparent.Fire(true);
    board.settle();
    // Two colours are checked because the fade applies to the whole board, not to one colour
    // group. SquareAt matches by position alone, so faded squares are still found.
    for (int column : {0, 2}) {
        EXPECT_FLOAT_EQ(board.SquareAt(0, column)->Color().a, 0.4f);
        EXPECT_FLOAT_EQ(board.SquareAt(0, column)->SpriteRenDirection()->color().a, 0.4f);
    }
    board.transparent.Fire(false);
    board.settle();
    EXPECT_FLOAT_EQ(board.SquareAt(0, 2)->Color().a, 1);
}

TEST_F(MovementTest, RestartFadesOutReloadsAndFadesIn) {
    board.Play({"R> . . r"});
    board.Tap(0, 0);
    board.settle();
    board.levels->RestartLevel(1);
    // 4 frames are 1/8 s, half of the fixture's restartFlashTime of 0.25 s, so the fade out is
    // still running and red still stands where the tap left it, in column 1.
    board.frames(4);
    EXPECT_LT(board.SquareAt(0, 1)->Color().a, 1);
    board.settle();
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{"R> . . ."}));
    // A full alpha on the square and the star shows the fade in has finished as well as the
    // reload.
    EXPECT_FLOAT_EQ(board.SquareAt(0, 0)->Color().a, 1);
    EXPECT_FLOAT_EQ(board.field->Stars()[0]->Color().a, 1);
}

TEST_F(MovementTest, CollisionHandlersLeaveTheProcessWideEventsOnDispose) {
    // These events are static and shared by the whole process, so the test compares with the count
    // found here instead of expecting zero.
    const auto before = slidebox::SquareCollisionDetector::OnCollideEnter.HandlerCount();
    board.Start();
    EXPECT_EQ(slidebox::SquareCollisionDetector::OnCollideEnter.HandlerCount(), before + 1);
    EXPECT_EQ(slidebox::SquareCollisionDetector::OnCollideExit.HandlerCount(), before + 1);
    board.squares->Dispose();
    EXPECT_EQ(slidebox::SquareCollisionDetector::OnCollideEnter.HandlerCount(), before);
    EXPECT_EQ(slidebox::SquareCollisionDetector::OnCollideExit.HandlerCount(), before);
    // This signal belongs to the board alone, so its count must fall to exactly zero.
    EXPECT_EQ(board.transparent.HandlerCount(), 0u);
    board.squares.reset();  // destroying after Dispose is harmless too
}

}  // namespace
}  // namespace slidebox_board_test
