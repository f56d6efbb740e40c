// Step history: snapshots taken before each move, replayed by step backs
// through the real movement (glides, colours, arrows, teleports).
#include "board_fixture.h"
#include "tests/support/log_capture.h"

namespace slidebox_board_test {
namespace {

class StepHistoryTest : public ::testing::Test {
protected:
    void StepBack() {
        board.returnStep.Fire();
        board.settle();
    }
    BoardWorld board;
    testing_support::LogCapture log;
};

TEST_F(StepHistoryTest, TwoStepBacksAfterTwoMovesRestoreTheStartAndAThirdDoesNothing) {
    const std::vector<std::string> start{"R> Cg D^ .", ". . . ."};
    board.Play(start);
    const std::vector<std::string> startLayout = board.Layout();
    board.Tap(0, 0);  // onto the colour changer: turns green
    board.settle();
    board.Tap(0, 1);  // onto the direction changer: points up
    board.settle();
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{". . G^ .", ". . . ."}));
    ASSERT_TRUE(board.steps->CanStepBack());

    board.returnStep.Fire();
    board.frames(1);
    slidebox::Square& square = *board.field->Squares()[0];
    EXPECT_EQ(board.squares->CurrMoveDir, slidebox::SquareManager::SquareMoveDirection::Backward);
    EXPECT_EQ(square.State, slidebox::Square::States::Moving);
    board.settle();
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{". G> . .", ". . . ."}));

    board.returnStep.Fire();
    board.frames(1);
    EXPECT_EQ(LetterOf(square.Color()), 'R');  // the old colour comes back at once, while it glides
    board.settle();
    EXPECT_EQ(board.Layout(), startLayout);
    EXPECT_EQ(square.CellUnder, board.field->ActiveCells()[0]);
    EXPECT_FALSE(board.steps->CanStepBack());

    StepBack();
    EXPECT_EQ(board.Layout(), startLayout);
    // The next tap moves forward again and records.
    board.Tap(0, 0);
    board.settle();
    EXPECT_TRUE(board.steps->CanStepBack());
}

TEST_F(StepHistoryTest, AStepBackUndoesAMoveThroughATeleport) {
    board.Play({"R> T1 . .", ". . T1 ."});
    board.Tap(0, 0);
    board.settle();
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{". . . .", ". . . R>"}));
    EXPECT_EQ(board.steps->StackTexts().size(), 1u);  // before the tap: the trip is part of it

    StepBack();  // straight back where it came from, the pair crossed on the way doing nothing
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{"R> . . .", ". . . ."}));
    EXPECT_FALSE(board.steps->CanStepBack());
    StepBack();  // nothing left to undo
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{"R> . . .", ". . . ."}));

    board.Tap(0, 0);  // the teleports work again
    board.settle();
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{". . . .", ". . . R>"}));
}

TEST_F(StepHistoryTest, SnapshotsRoundTripThroughJsonAndBadTextsAreRefused) {
    board.Play({"R> . B<"});
    const slidebox::StepManager::Steps taken = board.steps->TakeSnapshot();
    ASSERT_TRUE(taken.stepSquares);
    ASSERT_EQ(taken.stepSquares->size(), board.field->Squares().size());  // inactive squares too
    const std::string text = slidebox::StepManager::ToJson(taken);
    EXPECT_NE(text.find("\n    \"stepSquares\""), std::string::npos);  // pretty-printed
    const slidebox::StepManager::Steps back = slidebox::StepManager::FromJson(text);
    ASSERT_TRUE(back.stepSquares);
    const auto& blue = (*back.stepSquares)[1];
    EXPECT_EQ(blue.name, "Square1");
    EXPECT_EQ(blue.direction, Direction::Left);
    EXPECT_EQ(blue.color, ColourOf('B'));
    EXPECT_EQ(blue.cellUnder, "Cell2");
    EXPECT_EQ(blue.position, (*taken.stepSquares)[1].position);
    EXPECT_TRUE(board.steps->IsStepsSame(back));

    for (const char* bad : {"", "[]", "{\"stepSquares\": 3}", "{}"}) {
        EXPECT_FALSE(slidebox::StepManager::FromJson(bad).stepSquares) << bad;
    }
    log.clear();
    board.field->Squares()[2]->CellUnder = nullptr;
    board.steps->ResponseOnMakeStep();
    EXPECT_TRUE(log.contains("sqStep.cellUnder == null in constructor"));
    EXPECT_TRUE(board.steps->CanStepBack());
}

}  // namespace
}  // namespace slidebox_board_test
