// Every shipped level passed through the real scene by its hint alone,
// after a scripted reward: one press a step plus one a layer switch, and the
// stored time exactly 20 seconds a press (the clock held still).
#include "games/hbws/game_storer.h"
#include "games/hbws/map_star.h"
#include "shell/timer/time_manager.h"
#include "tests/games/hbws/support/hbws_stage.h"
#include "tools/hbws/level_plan.h"

#include <gtest/gtest.h>

#include <set>

namespace hbws_hint_replay_test {

TEST(HbwsHintReplayTest, EveryShippedLevelIsPassedByItsHintAlone) {
    hbws_test::HbwsStage stage;
    auto& app = stage.app();
    for (int level = 1; level <= hbws_tools::kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        app.world().find("Canvas/GameOver")->setActive(false);
        stage.load(level);
        ASSERT_NO_FATAL_FAILURE(stage.askForHint(platform::ShowOutcome::WatchToEnd));
        ASSERT_TRUE(app.active(hbws_test::kNextStep));
        TimeManager::nInstace->StopTime();
        TimeManager::nInstace->SetTimer(7, 0);
        const auto steps = hbws::MapStar::nInstace->bzSave;
        std::set<int> layers;
        for (const auto& s : steps) layers.insert(*hbws::StepLayer(s));
        const int presses = static_cast<int>(steps.size() + layers.size());
        for (int press = 0; press < presses; ++press) {
            ASSERT_FALSE(stage.game().isOver()) << "passed early, at press " << press;
            ASSERT_TRUE(app.tap(hbws_test::kNextStep));
        }
        ASSERT_TRUE(stage.game().isOver()) << "not passed after " << presses << " presses";
        EXPECT_EQ(hbws::GameStorer::Instance->levels.at(level), 20 * presses);
        stage.closeAdverts();
    }
}

}  // namespace hbws_hint_replay_test
