// Entering the scene, leaving it and entering again: the services of a visit
// take every handler off the process-wide events when the scene ends, so the
// next visit starts clean and plays normally.
#include "slidebox_stage.h"
#include "solutions_for_tests.h"

#include "games/slidebox/menu/menu_events.h"
#include "shell/core/game_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace slidebox_scene_visits_test {

using slidebox::MenuEvents;
using slidebox::SquareCollisionDetector;
using slidebox_scene_testing::SlideboxStage;

std::map<std::string, std::size_t> ProcessWideHandlers() {
    return {{"OnCollideEnter", SquareCollisionDetector::OnCollideEnter.HandlerCount()},
            {"OnCollideExit", SquareCollisionDetector::OnCollideExit.HandlerCount()},
            {"OnBtnHome", MenuEvents::OnBtnHome.HandlerCount()},
            {"OnBtnRestart", MenuEvents::OnBtnRestart.HandlerCount()},
            {"OnBtnSound", MenuEvents::OnBtnSound.HandlerCount()},
            {"OnBtnTransparentMaker", MenuEvents::OnBtnTransparentMaker.HandlerCount()},
            {"OnBtnStepBack", MenuEvents::OnBtnStepBack.HandlerCount()},
            {"OnBtnNextLevel", MenuEvents::OnBtnNextLevel.HandlerCount()},
            {"OnBtnSelectLevel", MenuEvents::OnBtnSelectLevel.HandlerCount()},
            {"OnBtnLevelLoad", MenuEvents::OnBtnLevelLoad.HandlerCount()},
            {"OnBtnRateYes", MenuEvents::OnBtnRateYes.HandlerCount()},
            {"OnBtnRateLater", MenuEvents::OnBtnRateLater.HandlerCount()},
            {"OnBtnRateNo", MenuEvents::OnBtnRateNo.HandlerCount()},
            {"OnBtnRewVideo", MenuEvents::OnBtnRewVideo.HandlerCount()},
            {"OnBtnShare", MenuEvents::OnBtnShare.HandlerCount()},
            {"OnBtnAchievs", MenuEvents::OnBtnAchievs.HandlerCount()},
            {"OnBtnLeaders", MenuEvents::OnBtnLeaders.HandlerCount()}};
}

const std::map<std::string, std::size_t> kNone = [] {
    auto counts = ProcessWideHandlers();
    for (auto& [name, count] : counts) count = 0;
    return counts;
}();

// The screen showing when the scene is left.
struct LeaveCase {
    const char* name;
    std::function<void(SlideboxStage&)> reachScreen;
};

class SceneVisits : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(SceneVisits, LeaveNoHandlerBehindAndTheNextVisitPlays) {
    SlideboxStage stage;
    GetParam().reachScreen(stage);
    stage.world().loadScene(0);
    stage.app.frames(2);
    EXPECT_EQ(ProcessWideHandlers(), kNone) << "a handler of the first visit is still subscribed";

    stage.world().loadScene(9);
    stage.app.frames(2);
    const auto listHandlers = ProcessWideHandlers();
    ASSERT_TRUE(stage.OpenLevel(1));
    const auto inGameHandlers = ProcessWideHandlers();
    // One subscription per handler, as on a first visit: the board's two
    // collision handlers and the in-game bar's home button.
    EXPECT_EQ(inGameHandlers.at("OnCollideEnter"), 1u);
    EXPECT_EQ(inGameHandlers.at("OnCollideExit"), 1u);
    EXPECT_EQ(inGameHandlers.at("OnBtnHome"), 1u);
    EXPECT_EQ(listHandlers.at("OnBtnLevelLoad"), 1u);

    const auto solution = slidebox_scene_testing::SolutionOfLevel(1);
    for (const auto& tap : solution) ASSERT_TRUE(stage.TapSquare(tap.row, tap.column));
    EXPECT_TRUE(stage.WaitForLevelComplete());
}

// The screens the scene is left from.
const LeaveCase kLeaveCases[] = {
    {"FromTheLevelList", [](SlideboxStage&) {}},
    {"WhilePlaying", [](SlideboxStage& s) { ASSERT_TRUE(s.OpenLevel(1)); }},
    {"FromTheLevelCompleteScreen",
     [](SlideboxStage& s) {
         ASSERT_TRUE(s.OpenLevel(1));
         for (const auto& tap : slidebox_scene_testing::SolutionOfLevel(1)) ASSERT_TRUE(s.TapSquare(tap.row, tap.column));
         ASSERT_TRUE(s.WaitForLevelComplete());
     }},
};
auto LeaveCaseName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Screens, SceneVisits, ::testing::ValuesIn(kLeaveCases), LeaveCaseName);

TEST(SceneVisitsByButton, TheListsHubButtonReturnsToTheHubWithNothingLeft) {
    SlideboxStage stage;
    ASSERT_TRUE(stage.app.tap("Canvas/PanelChooseLevel/HubBtn"));
    stage.app.frames(2);
    EXPECT_EQ(stage.world().sceneIndex(), 0);
    EXPECT_EQ(ProcessWideHandlers(), kNone);
}

// Escape goes back to the hub from every screen, as the list's hub button
// does, also when pressed twice before the scene changes.
class EscapeLeaves : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(EscapeLeaves, ToTheHubWithNothingLeft) {
    SlideboxStage stage;
    GetParam().reachScreen(stage);
    for (int i = 0; i < 2; ++i) stage.app.pressKey("Escape");
    stage.app.frames(2);
    EXPECT_EQ(stage.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_EQ(ProcessWideHandlers(), kNone);
}

INSTANTIATE_TEST_SUITE_P(Screens, EscapeLeaves, ::testing::ValuesIn(kLeaveCases), LeaveCaseName);

}  // namespace slidebox_scene_visits_test
