// What the first start of the game writes, and that a later start keeps it.
#include "slidebox_stage.h"

#include <gtest/gtest.h>

namespace slidebox_first_start_test {

using slidebox::LevelStatus;
using slidebox::PrefsCenter;
using slidebox_scene_testing::SlideboxStage;

TEST(SlideboxFirstStart, OpensLevelOneAndSwitchesSoundOnOnce) {
    SlideboxStage stage;
    EXPECT_EQ(PrefsCenter::GetLevelStatus(1), LevelStatus::UnLocked);
    EXPECT_EQ(PrefsCenter::GetLevelStatus(2), LevelStatus::Locked);
    EXPECT_TRUE(PrefsCenter::IsSoundOn());
    EXPECT_EQ(PrefsCenter::GameEnterCount(), 1);
    EXPECT_EQ(PrefsCenter::RateUs(), PrefsCenter::RateUsStatus::NotShownYet);
    EXPECT_EQ(stage.service<slidebox::GameController>().state, slidebox::GameStates::NonPlay);
    EXPECT_EQ(stage.service<slidebox::MenuHandler>().CurrState, slidebox::MenuStates::LevelChoose);

    // The player turns sound off and passes level 1; a second start changes none of it.
    PrefsCenter::SetIsSoundOn(false);
    PrefsCenter::SetLevelStatus(1, LevelStatus::Passed);
    stage.world().loadScene(0);
    stage.app.frames(2);
    stage.world().loadScene(9);
    stage.app.frames(2);
    EXPECT_FALSE(PrefsCenter::IsSoundOn());
    EXPECT_EQ(PrefsCenter::GetLevelStatus(1), LevelStatus::Passed);
    EXPECT_EQ(PrefsCenter::GameEnterCount(), 1);
}

}  // namespace slidebox_first_start_test
