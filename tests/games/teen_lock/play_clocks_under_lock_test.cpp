// The teen-mode lock over a game in play: whichever clock the game keeps
// (the shell's play timer or its own), the seconds under the lock are not
// play time, and the clock goes on once the guardian lifts the lock.
#include "engine/ui/input_field.h"
#include "games/szhrd/timer_controy.h"
#include "games/yxmp/stage_control.h"
#include "shell/core/game_config.h"
#include "teen/fcm_data_save.h"
#include "teen/fcm_password.h"
#include "teen/guardian_password.h"
#include "teen/panel_controy.h"
#include "teen/time_jud.h"
#include "tests/games/hbdd/support/hbdd_stage.h"
#include "tests/games/szhrd/support/szhrd_stage.h"
#include "tests/games/szlx/support/szlx_stage.h"
#include "tests/games/xzpt/support/xzpt_stage.h"
#include "tests/games/yxmp/support/yxmp_stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace play_clocks_under_lock_test {

using testing_support::TestApp;

constexpr const char* kLock = "FCM_Canvas/Panel7";
const std::string kGuardian = "2580";

// A game scene and the seconds its clock holds.
struct Game {
    std::shared_ptr<void> stage;  // keeps the program running
    TestApp* app = nullptr;
    std::function<float()> clock;
};

template <class Stage>
Game Keep(std::shared_ptr<Stage> stage, std::function<float()> clock) {
    return {stage, &stage->app(), std::move(clock)};
}

// Teen mode on with today's allowance used up: the overlay (hidden by the
// test app at start) comes back and locks at once over the game.
void LockOver(TestApp& app) {
    PanelControy& overlay = *PanelControy::nInstace;
    overlay.JudDayTime();  // today's allowance (the hidden overlay never started)
    FCM::DataSave::SetSaveData(PanelControy::isFCMPatternName, 1);
    ASSERT_TRUE(FCM::StorePassWord(kGuardian));
    FCM::DataSave::SetSaveData(TimeJud::sameDayName, LocalDateText(app.world()));
    FCM::DataSave::SetSaveData(TimeJud::saveNmae, GameConfig::todayOnlineTime + 1);
    overlay.gameObject().setActive(true);
    TimeJud::nInstace->afterTime = GameConfig::todayOnlineTime + 1;
    overlay.InitUI();
    ASSERT_TRUE(app.active(kLock));
}

TEST(PlayClocksUnderLock, NoGameCountsTheLockedSeconds) {
    FCM::PasswordHash::MinimumCostScope quickHashes;
    struct Case {
        const char* game;
        std::function<Game()> start;
    };
    const Case cases[] = {
        {"黑白迭代 (the shell's play timer)",
         [] {
             auto s = std::make_shared<hbdd_test::HbddStage>();
             return Keep(s, [s] { return static_cast<float>(s->storedTime()); });
         }},
        {"数值华容道",
         [] {
             auto s = std::make_shared<szhrd_test::SzhrdStage>();
             s->start(3);
             return Keep(s, [] { return static_cast<float>(szhrd::TimerControy::nInstace->GetTimer(3)); });
         }},
        {"异行谜盘",
         [] {
             auto s = std::make_shared<yxmp_test::YxmpStage>();
             s->play(1);
             return Keep(s, [] { return yxmp::StageControl::Instance->use_time; });
         }},
        {"旋转拼图",
         [] {
             auto s = std::make_shared<xzpt_test::XzptStage>();
             s->play(XZPT::GameMode::Show4X4);
             return Keep(s, [s] { return s->stage().use_time; });
         }},
        {"数字连线",
         [] {
             auto s = std::make_shared<szlx_test::SzlxStage>();
             s->play(1);
             return Keep(s, [s] { return s->board().use_time; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Game game = c.start();
        TestApp& app = *game.app;
        const float started = game.clock();
        app.wait(2.2f);
        ASSERT_GE(game.clock() - started, 1.0f) << "the clock runs before the lock";

        ASSERT_NO_FATAL_FAILURE(LockOver(app));
        const float locked = game.clock();
        app.wait(3.2f);
        EXPECT_LE(game.clock() - locked, 1.0f) << "three seconds under the lock counted as play";

        engine::GameObject* entry = app.world().find("FCM_Canvas/Panel7/Pass");
        ASSERT_NE(entry, nullptr);
        entry->getComponent<engine::InputField>()->setText(kGuardian);
        ASSERT_TRUE(app.tap("FCM_Canvas/Panel7/YZBtn"));
        ASSERT_FALSE(app.active(kLock));
        const float lifted = game.clock();
        app.wait(2.2f);
        EXPECT_GE(game.clock() - lifted, 1.0f) << "the clock goes on once the lock is lifted";
    }
}

}  // namespace play_clocks_under_lock_test
