// 方块迷途's buttons that ask the platform for what the desktop does not
// have: each tells the player in the toast. 成就 and 排行榜 find no game
// centre; 去评分 finds no browser, and the level-complete screen it was
// asked from comes back, as after the prompt's other answers.
#include "slidebox_stage.h"
#include "solutions_for_tests.h"

#include "platform/game_center/game_center_service.h"
#include "platform/url_opener.h"
#include "tests/support/no_browser.h"

#include <gtest/gtest.h>

namespace slidebox_platform_notices_test {

using slidebox::LevelStatus;
using slidebox::PrefsCenter;
using slidebox_scene_testing::SlideboxStage;

TEST(SlideboxPlatformNotices, GameCentreButtonsSayThereIsNone) {
    struct Case {
        const char* button;
        const char* notice;
    };
    const Case cases[] = {
        {"Canvas/PanelAchievsLeaders/BtnAchievs", platform::GameCenterService::kNoAchievementsText},
        {"Canvas/PanelAchievsLeaders/BtnLeaders", platform::GameCenterService::kNoLeaderboardText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SlideboxStage stage;
        ASSERT_TRUE(stage.app.framesUntil([&] { return stage.app.active(c.button); }));
        EXPECT_EQ(stage.app.toast(), "");
        ASSERT_TRUE(stage.app.tap(c.button));
        stage.app.frames(1);
        EXPECT_EQ(stage.app.toast(), c.notice);
    }
}

TEST(SlideboxPlatformNotices, RateWithoutABrowserSaysSoAndKeepsTheLevelComplete) {
    SlideboxStage stage;
    PrefsCenter::SetLevelStatus(1, LevelStatus::UnLocked);
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::Later);
    PrefsCenter::SetLaterRateLevelSaved(5);
    PrefsCenter::SetLevelsCompleteQTY(7);  // the eighth completion asks again
    stage.world().loadScene(9);
    stage.app.frames(2);
    ASSERT_TRUE(stage.OpenLevel(1));
    for (const auto& tap : slidebox_scene_testing::SolutionOfLevel(1)) ASSERT_TRUE(stage.TapSquare(tap.row, tap.column));
    ASSERT_TRUE(stage.app.framesUntil([&] { return stage.app.active("Canvas/PanelRate/BtnRateYes"); }, 400));

    testing_support::NoBrowser noBrowser;
    ASSERT_TRUE(stage.app.tap("Canvas/PanelRate/BtnRateYes"));
    stage.app.frames(3);
    EXPECT_EQ(stage.app.toast(), platform::UrlOpener::kNoBrowserText);
    EXPECT_FALSE(stage.app.active("Canvas/PanelRate"));
    EXPECT_EQ(stage.world().sceneIndex(), 9);
    EXPECT_EQ(stage.world().pendingScene(), -1) << "still in 方块迷途";
    EXPECT_TRUE(stage.app.framesUntil(
        [&] { return stage.app.active(slidebox_scene_testing::kLevelComplete + "ObjectsHolder/BtnSelectLevel"); }));
    EXPECT_EQ(PrefsCenter::RateUs(), PrefsCenter::RateUsStatus::BannedToShow) << "not asked again";
}

}  // namespace slidebox_platform_notices_test
