// Ties the level model to the game: every shipped level is played by tapping
// the solver's shortest solution on screen, frame by frame with the physics
// and the tweens, and completes; the step-back button undoes the moves back
// to the start layout.
#include "slidebox_stage.h"
#include "solutions_for_tests.h"

#include <gtest/gtest.h>

namespace slidebox_level_replay_test {

using slidebox_scene_testing::LevelToReplay;
using slidebox_scene_testing::SamePose;
using slidebox_scene_testing::SlideboxStage;
using slidebox_scene_testing::SquarePose;

class ShippedLevel : public ::testing::TestWithParam<LevelToReplay> {};

// Every level open in the list, then the scene entered afresh so it reads them.
void UnlockAllLevels(SlideboxStage& stage) {
    const int count = stage.service<slidebox::LevelManager>().LevelsQty();
    for (int n = 1; n <= count; ++n) slidebox::PrefsCenter::SetLevelStatus(n, slidebox::LevelStatus::UnLocked);
    slidebox::PrefsCenter::SetRateUs(slidebox::PrefsCenter::RateUsStatus::BannedToShow);
    stage.world().loadScene(9);
    stage.app.frames(2);
}

void ExpectSameLayout(const std::vector<SquarePose>& now, const std::vector<SquarePose>& start) {
    ASSERT_EQ(now.size(), start.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_TRUE(SamePose(now[i], start[i])) << now[i].name << " is at (" << now[i].x << ", " << now[i].y
                                                << ") facing " << now[i].direction << "; it started at ("
                                                << start[i].x << ", " << start[i].y << ") facing "
                                                << start[i].direction;
}

TEST_P(ShippedLevel, TheShortestSolutionTappedOnScreenCompletesItAndStepBacksUndoIt) {
    const LevelToReplay& level = GetParam();
    ASSERT_FALSE(level.taps.empty()) << level.file << " has no recorded solution";
    SlideboxStage stage;
    UnlockAllLevels(stage);
    ASSERT_TRUE(stage.OpenLevel(level.level));
    const std::vector<SquarePose> start = stage.Poses();
    auto& steps = stage.service<slidebox::StepManager>();

    // All moves but the last, then step back until there is nothing to undo:
    // one step back per move, a move through a teleport as well.
    for (std::size_t i = 0; i + 1 < level.taps.size(); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        ASSERT_TRUE(stage.TapSquare(level.taps[i].row, level.taps[i].column));
    }
    const std::size_t recorded = steps.StackTexts().size();
    EXPECT_EQ(recorded, level.taps.size() - 1);
    for (std::size_t i = 0; i < recorded; ++i) {
        ASSERT_TRUE(stage.app.tap(slidebox_scene_testing::kInGame + "BtnStepBack"));
        stage.Settle();
    }
    EXPECT_FALSE(steps.CanStepBack());
    ExpectSameLayout(stage.Poses(), start);

    // Now the whole solution: the level completes.
    for (std::size_t i = 0; i < level.taps.size(); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1) + " of the full solution");
        ASSERT_TRUE(stage.TapSquare(level.taps[i].row, level.taps[i].column));
    }
    ASSERT_TRUE(stage.WaitForLevelComplete()) << level.file << " did not complete";
    EXPECT_EQ(slidebox::PrefsCenter::GetLevelStatus(level.level), slidebox::LevelStatus::Passed);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(slidebox_scene_testing::ShippedLevelsToReplay()),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace slidebox_level_replay_test
