// The movement rules on small boards: one tap each, the board after it.
#include "board_text.h"
#include "tools/slidebox/moves.h"

#include <gtest/gtest.h>

namespace slidebox_tools_test {
namespace {

struct TapCase {
    const char* name;
    std::vector<std::string> board;
    int row, column;  // the tapped square
    TapOutcome outcome;
    std::vector<std::string> after;  // for Moved; otherwise the board must be unchanged
};

class OneTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(OneTap, MovesAsTheGameDoes) {
    const TapCase& c = GetParam();
    LevelFile level = levelFromText(c.board);
    Board board(level);
    int tapped = Board::squareOn(board.start(), c.row * board.columns() + c.column);
    ASSERT_GE(tapped, 0) << "no square at the tapped cell";
    TapResult result = ApplyTap(board, board.start(), tapped);
    EXPECT_EQ(result.outcome, c.outcome) << result.reason;
    if (c.outcome == TapOutcome::Moved) {
        EXPECT_EQ(stateText(board, level, result.after), c.after);
    } else if (c.outcome == TapOutcome::NothingMoved) {
        EXPECT_EQ(result.after, board.start());
    }
}

const TapCase kTapCases[] = {
    // Lines and edges.
    {"ThreeInARowAtTheEdgeMoveNothing", {"R> B> G>"}, 0, 0, TapOutcome::NothingMoved, {}},
    {"PushedSquaresIgnoreTheirOwnArrows", {"R> B< G^ .."}, 0, 0, TapOutcome::Moved, {".. R> B< G^"}},
    {"ABlockedCellStopsTheWholeLine", {"R> B> ## .."}, 0, 0, TapOutcome::NothingMoved, {}},
    {"AGapEndsTheLine", {"R> .. B> .."}, 0, 0, TapOutcome::Moved, {".. R> B> .."}},
    {"OnlyTheTappedColourMoves", {"R> .. B> ..", "B> .. R> .."}, 0, 0, TapOutcome::Moved,
     {".. R> B> ..", "B> .. .. R>"}},
    {"EverySquareFollowsItsOwnArrow", {"R> .. ..", ".. .. ..", ".. R^ .."}, 0, 0, TapOutcome::Moved,
     {".. R> ..", ".. R^ ..", ".. .. .."}},
    // Squares of one colour.
    {"TwoRedsSideBySideBothMove", {"R> R> .. .."}, 0, 0, TapOutcome::Moved, {".. R> R> .."}},
    {"ASameColourSquareEndsALine", {"R> B> R> .."}, 0, 0, TapOutcome::Moved, {".. R> B> R>"}},
    {"TwoRedsFacingAcrossOneCellAreBothBlocked", {"R> .. R<"}, 0, 0, TapOutcome::NothingMoved, {}},
    {"TwoRedsFacingSideBySideAreBothBlocked", {"R> R< .."}, 0, 0, TapOutcome::NothingMoved, {}},
    {"TwoRedsHeadingForOneCellFromTwoSides", {"R> ..", ".. R^"}, 0, 0, TapOutcome::NothingMoved, {}},
    {"LinesHeadingForOneCellAreBothBlocked", {"R> B> .. ..", ".. .. R^ ..", ".. .. .. .."}, 0, 0,
     TapOutcome::NothingMoved, {}},
    {"ABlockedGroupDoesNotStopTheOthers", {"R> B> ##", "R> .. .."}, 0, 0, TapOutcome::Moved,
     {"R> B> ##", ".. R> .."}},
    {"ARearSquareBehindOneThatCannotMoveIsBlocked", {".. R> R>"}, 0, 1, TapOutcome::NothingMoved, {}},
    // The middle red is blocked only because the front one cannot move: the
    // rear one would end on the middle one's cell. Likewise behind a red
    // blocked by the one facing it.
    {"ARearSquareWouldJoinABlockedOne", {"R> R> R>"}, 0, 0, TapOutcome::Unsupported, {}},
    {"ARearSquareWouldJoinAFacingOne", {"R> R> .. R<"}, 0, 0, TapOutcome::Unsupported, {}},
    // Two lines share the blue square: both rear squares would enter its cell.
    {"TwoLinesSharingASquare", {".. .. ..", "R> B> ..", ".. R^ .."}, 1, 0, TapOutcome::Unsupported, {}},
    // Changers act on the square that enters them, pushed or not, from its next move.
    {"ADirectionChangerTurnsTheArrow", {"R> Dv", ".. .."}, 0, 0, TapOutcome::Moved, {".. Rv", ".. .."}},
    {"APushedSquareIsTurnedToo", {"R> B> D^ .."}, 0, 0, TapOutcome::Moved, {".. R> B^ .."}},
    {"AColourChangerRecolours", {"R> Cb G> .."}, 0, 0, TapOutcome::Moved, {".. B> G> .."}},
    {"AStarOfAnotherColourChangesNothing", {"R> b* .."}, 0, 0, TapOutcome::Moved, {".. R> .."}},
    // Teleports.
    {"ARedPushesABlueIntoATeleport", {"R> B^ T1 ..", "T1 .. .. .."}, 0, 0, TapOutcome::Moved,
     {".. R> T1 ..", "T1 B^ .. .."}},
    {"TheSquareLeavingATeleportPushesTheLineAhead", {"R> T1 .. ..", "T1 B> .. .."}, 0, 0, TapOutcome::Moved,
     {".. T1 .. ..", "T1 R> B> .."}},
    {"NoPushIntoATeleportWhenBeyondItsPartnerIsBlocked", {"R> T1 ..", "T1 ## .."}, 0, 0,
     TapOutcome::NothingMoved, {}},
    {"NoPushIntoATeleportWhoseExitIsPastTheEdge", {"R> T1 .. T1"}, 0, 0, TapOutcome::NothingMoved, {}},
    {"ALeavingSquareMeetsAChangerOnTheWayOut", {"R> T1 .. ..", "T1 Cg .. .."}, 0, 0, TapOutcome::Moved,
     {".. T1 .. ..", "T1 G> .. .."}},
    // The game would leave the square resting on the partner teleport.
    {"ALineBeyondThePartnerThatCannotMove", {"R> T1", "T1 B>"}, 0, 0, TapOutcome::Unsupported, {}},
    {"TwoSquaresIntoTeleportsAtOnce", {"R> T1 ..", "R> T1 .."}, 0, 0, TapOutcome::Unsupported, {}},
    {"ALeavingSquarePushedIntoAnotherTeleport", {"R> T1 .. ..", "T1 T2 .. T2"}, 0, 0, TapOutcome::Unsupported, {}},
};

INSTANTIATE_TEST_SUITE_P(Rules, OneTap, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Solved, EveryStarNeedsASquareOfItsColour) {
    LevelFile level = levelFromText({"R> r* B> b*"});
    Board board(level);
    BoardState redOnly = ApplyTap(board, board.start(), 0).after;
    EXPECT_FALSE(board.solved(redOnly));
    EXPECT_TRUE(board.solved(ApplyTap(board, redOnly, 1).after));

    LevelFile wrongStar = levelFromText({"R> b* B> r*"});
    Board other(wrongStar);
    BoardState both = ApplyTap(other, ApplyTap(other, other.start(), 0).after, 1).after;
    EXPECT_FALSE(other.solved(both)) << "squares on stars of the other colour";
}

}  // namespace
}  // namespace slidebox_tools_test
