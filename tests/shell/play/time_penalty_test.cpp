// A time penalty goes onto the running play time of the game being played,
// shows in the time label and in its toast.
#include "engine/ui/canvas.h"
#include "shell/core/game_data.h"
#include "shell/play/time_penalty.h"
#include "shell/timer/time_manager.h"
#include "shell/ui/widgets.h"
#include "tests/shell/play/play_stage.h"

#include <gtest/gtest.h>

namespace play_time_penalty_test {

class TimePenaltyTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = play_testing::AppWithScene([](engine::World& world) {
            engine::GameObject& canvas = engine::createCanvas(world, "Canvas", 0).gameObject();
            canvas.addComponent<TimeManager>();
            widgets::label(canvas, "Time", "", {0, 0}, {300, 80}, 32);
        });
        // AddTimePenalty takes no game argument; it finds the clock to change through this static,
        // which is why the checks read timer 5.
        GameData::dicGame = GameData::GameName::旋转拼图;
    }
    // The current game is static and outlives the app, so it is put back for whatever test runs
    // next.
    void TearDown() override { GameData::dicGame = GameData::GameName::主页面; }
    TimeManager& timer() { return *TimeManager::nInstace; }
    engine::Text* label() { return app->world().find("Canvas/Time")->getComponent<engine::Text>(); }

    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(TimePenaltyTest, ThePenaltyAddsToTheClockAndShowsItsToast) {
    // The clock starts from 15, so a penalty of 20 must return 35 and be stored as 35. The label
    // is checked at once, the toast only after a frame.
    timer().SetTimer(5, 15);
    timer().StarTime(label());
    EXPECT_EQ(play::AddTimePenalty(20, label()), 35);
    EXPECT_EQ(timer().GetTimer(5), 35);
    EXPECT_EQ(label()->text, "35秒");
    app->frames(1);
    EXPECT_EQ(play_testing::Toast(*app), "罚时:20秒");

    // The clock runs on from there.
    app->wait(1.2f);
    EXPECT_EQ(timer().GetTimer(5), 36);

    // The second that has passed counts: 36 + 10 gives 46. A null label is accepted, and the
    // prefix replaces the default one in the toast.
    EXPECT_EQ(play::AddTimePenalty(10, nullptr, "答案错误,罚时:"), 46);
    app->frames(1);
    EXPECT_EQ(play_testing::Toast(*app), "答案错误,罚时:10秒");
    EXPECT_EQ(play::PenaltyText(20, "查看罚时:"), "查看罚时:20秒");
}

}  // namespace play_time_penalty_test
