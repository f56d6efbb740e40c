// The breadth-first solver: shortest solutions, unsolvable levels, limits,
// and replaying a list of taps.
#include "board_text.h"
#include "tools/slidebox/solver.h"

#include <gtest/gtest.h>

namespace slidebox_tools_test {
namespace {

struct SolveCase {
    const char* name;
    std::vector<std::string> board;
    bool solvable;
    std::vector<Tap> taps;  // the expected shortest solution when it is unique
};

class Solving : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Solving, FindsTheShortestSolution) {
    const SolveCase& c = GetParam();
    Board board(levelFromText(c.board));
    Solution solution = Solve(board);
    EXPECT_EQ(solution.solved, c.solvable);
    EXPECT_FALSE(solution.gaveUp);
    if (!c.solvable) return;
    EXPECT_EQ(solution.taps, c.taps);
    EXPECT_TRUE(board.solved(ReplayTaps(board, solution.taps)));
}

const SolveCase kSolveCases[] = {
    // Each tap names the square's cell at the moment of the tap.
    {"StraightOn", {"R> .. .. r*"}, true, {{0, 0}, {0, 1}, {0, 2}}},
    {"PushTheOtherColourIntoPlace", {"R> B< .. b* .."}, true, {{0, 0}, {0, 1}}},
    {"TurnOnAChanger", {"R> Dv ..", ".. .. ..", ".. r* .."}, true, {{0, 0}, {0, 1}, {1, 1}}},
    {"RecolourThenJoinTheOtherStar", {"R> Cb .. b*"}, true, {{0, 0}, {0, 1}, {0, 2}}},
    {"ThroughATeleport", {"R> T1 .. ..", "T1 .. r* .."}, true, {{0, 0}, {1, 1}}},
    {"AnArrowIntoTheEdge", {"R< r*"}, false, {}},
    {"AStarNoSquareOfItsColourCanReach", {"R> .. ..", "g* .. .."}, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Levels, Solving, ::testing::ValuesIn(kSolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Solving, CountsStatesAndStopsAtItsLimit) {
    Board board(levelFromText({"R> .. .. .. .. .. .. r*"}));
    Solution full = Solve(board);
    ASSERT_TRUE(full.solved);
    EXPECT_EQ(full.statesExplored, 8u) << "the start and one state per cell";

    Solution cut = Solve(board, SolveLimits{3});
    EXPECT_FALSE(cut.solved);
    EXPECT_TRUE(cut.gaveUp);
    EXPECT_TRUE(cut.taps.empty());
}

TEST(Solving, NeverUsesATapTheRulesDoNotSupport) {
    // Red's only move would leave it resting on the partner teleport, blue
    // cannot move: no state is reached beyond the start.
    Board board(levelFromText({"R> T1 r*", "T1 B> ##"}));
    Solution solution = Solve(board);
    EXPECT_FALSE(solution.solved);
    EXPECT_EQ(solution.statesExplored, 1u);
}

TEST(ReplayTaps, RejectsTapsOnNothingAndUnsupportedTaps) {
    Board board(levelFromText({"R> T1", "T1 B>"}));
    EXPECT_THROW(ReplayTaps(board, {{0, 1}}), std::invalid_argument) << "a teleport, no square";
    EXPECT_THROW(ReplayTaps(board, {{5, 0}}), std::invalid_argument) << "outside the grid";
    EXPECT_THROW(ReplayTaps(board, {{0, 0}}), std::invalid_argument) << "the exit is stuck";
    EXPECT_NO_THROW(ReplayTaps(board, {{1, 1}})) << "blue at the edge just stays";
}

}  // namespace
}  // namespace slidebox_tools_test
