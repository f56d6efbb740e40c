// Taps and step backs given while the board still moves are kept and played
// in order, once the move before them has ended; a step back undoes one
// whole tap, a tap through a teleport as well. Level 35: red squares on
// (1,0) (right, into the teleport on (1,1), out of its partner on (2,1)) and
// (1,4) (down); a green square on (2,2) (down).
#include "slidebox_stage.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slidebox_move_order_test {

using slidebox_scene_testing::SamePose;
using slidebox_scene_testing::SlideboxStage;
using slidebox_scene_testing::SquarePose;

constexpr int kLevel = 35;

void OpenLevel35(SlideboxStage& stage) {
    for (int n = 1; n <= kLevel; ++n) slidebox::PrefsCenter::SetLevelStatus(n, slidebox::LevelStatus::UnLocked);
    slidebox::PrefsCenter::SetRateUs(slidebox::PrefsCenter::RateUsStatus::BannedToShow);
    stage.world().loadScene(9);
    stage.app.frames(2);
    ASSERT_TRUE(stage.OpenLevel(kLevel));
}

::testing::AssertionResult SameBoard(const std::vector<SquarePose>& now, const std::vector<SquarePose>& expected) {
    if (now.size() != expected.size())
        return ::testing::AssertionFailure() << now.size() << " squares, not " << expected.size();
    for (std::size_t i = 0; i < now.size(); ++i)
        if (!SamePose(now[i], expected[i]))
            return ::testing::AssertionFailure() << now[i].name << " stands at (" << now[i].x << ", " << now[i].y
                                                 << ") facing " << now[i].direction << ", not at (" << expected[i].x
                                                 << ", " << expected[i].y << ") facing " << expected[i].direction;
    return ::testing::AssertionSuccess();
}

bool StepBack(SlideboxStage& stage) { return stage.app.tap(slidebox_scene_testing::kInGame + "BtnStepBack"); }

TEST(SlideboxStepBack, OnePressUndoesAWholeTapThroughATeleport) {
    SlideboxStage stage;
    OpenLevel35(stage);
    const std::vector<SquarePose> start = stage.Poses();
    ASSERT_TRUE(stage.TapSquare(2, 2));  // green down
    const std::vector<SquarePose> beforeTeleport = stage.Poses();
    ASSERT_TRUE(stage.TapSquare(1, 0));  // both reds: one through the teleport, one down
    ASSERT_FALSE(SameBoard(stage.Poses(), beforeTeleport)) << "the red tap moved nothing";
    ASSERT_EQ(stage.SquareAt(1, 4), nullptr) << "the second red did not move";

    ASSERT_TRUE(StepBack(stage));
    stage.Settle();
    EXPECT_TRUE(SameBoard(stage.Poses(), beforeTeleport)) << "one press did not undo the whole teleport tap";
    ASSERT_TRUE(StepBack(stage));
    stage.Settle();
    EXPECT_TRUE(SameBoard(stage.Poses(), start));
    EXPECT_FALSE(stage.service<slidebox::StepManager>().CanStepBack());
}

// One input: a tap on the square that started on a cell, or the step-back button.
struct Input {
    int row = -1, column = -1;  // -1: the step-back button
};
constexpr Input kStepBack{};

struct QuickCase {
    const char* name;
    std::vector<Input> inputs;
};

inline void PrintTo(const QuickCase& c, std::ostream* out) { *out << c.name; }

class QuickInputs : public ::testing::TestWithParam<QuickCase> {};

// The inputs given one after the other while the board moves end on the
// board the same inputs give when each waits for the board to rest.
TEST_P(QuickInputs, PlayInOrderAsIfEachWaitedForTheBoard) {
    SlideboxStage stage;
    OpenLevel35(stage);
    // The squares by the cell they start on, tapped wherever they are by then.
    std::vector<std::string> names;
    for (const Input& input : GetParam().inputs) {
        slidebox::Square* square = input.row < 0 ? nullptr : stage.SquareAt(input.row, input.column);
        ASSERT_TRUE(input.row < 0 || square) << "no square on (" << input.row << ", " << input.column << ")";
        names.push_back(square ? square->Name() : "");
    }
    auto give = [&](std::size_t i) {
        return names[i].empty() ? StepBack(stage) : stage.app.tap("GameField/SquaresHolder/" + names[i]);
    };

    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(give(i));
        stage.Settle();
    }
    const std::vector<SquarePose> unhurried = stage.Poses();
    const std::size_t unhurriedSteps = stage.service<slidebox::StepManager>().StackTexts().size();

    ASSERT_TRUE(stage.app.tap(slidebox_scene_testing::kInGame + "BtnRestart"));
    stage.Settle();
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(give(i));
        if (i + 1 < names.size()) {
            ASSERT_TRUE(stage.AnySquareMoving()) << "input " << i + 1 << " was not quick";
        }
    }
    stage.Settle();
    EXPECT_TRUE(SameBoard(stage.Poses(), unhurried));
    EXPECT_EQ(stage.service<slidebox::StepManager>().StackTexts().size(), unhurriedSteps);
}

const QuickCase kQuickCases[] = {
    {"TheGreenTwice", {{2, 2}, {2, 2}}},
    {"RedThroughTheTeleportThenGreen", {{1, 0}, {2, 2}}},
    {"RedThroughTheTeleportThenStepBack", {{1, 0}, kStepBack}},
    {"GreenRedAndTwoStepBacks", {{2, 2}, {1, 0}, kStepBack, kStepBack}},
};

INSTANTIATE_TEST_SUITE_P(Level35, QuickInputs, ::testing::ValuesIn(kQuickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The plainest case, spelt out: two quick taps on the green square move it two cells.
TEST(SlideboxQuickTaps, TwoTapsDuringTheFirstMoveMoveTheSquareTwice) {
    SlideboxStage stage;
    OpenLevel35(stage);
    slidebox::Square* green = stage.SquareAt(2, 2);
    ASSERT_NE(green, nullptr);
    const std::string path = "GameField/SquaresHolder/" + green->Name();
    ASSERT_TRUE(stage.app.tap(path));
    ASSERT_TRUE(stage.AnySquareMoving());
    ASSERT_TRUE(stage.app.tap(path));
    stage.Settle();
    EXPECT_EQ(stage.SquareAt(4, 2), green);
}

// A second tap often lands where the square stood when its move began: by
// then it has slid on from under the finger, and the tap is still its own.
TEST(SlideboxQuickTaps, ASecondTapWhereTheSquareStartedIsItsOnceItHasSlidOn) {
    SlideboxStage stage;
    OpenLevel35(stage);
    slidebox::Square* green = stage.SquareAt(2, 2);
    ASSERT_NE(green, nullptr);
    const engine::Vec3 start = green->Pos();
    auto at = engine::screenCenterOf(stage.world(), stage.app.program().runtime().viewport(), *green->Trans());
    ASSERT_TRUE(at.has_value());
    ASSERT_TRUE(stage.app.tap("GameField/SquaresHolder/" + green->Name()));
    // Past half its trigger: the start point no longer lies on the square.
    const float cell = stage.service<slidebox::GameFieldManager>().CellsDistance();
    ASSERT_TRUE(stage.app.framesUntil([&] { return std::fabs(green->Pos().y - start.y) > 0.5f * cell; }, 30));
    ASSERT_TRUE(stage.AnySquareMoving());
    stage.QueueQuickTap(*at);
    stage.Settle();
    EXPECT_EQ(stage.SquareAt(4, 2), green);
}

}  // namespace slidebox_move_order_test
