// The clock of a size: a frame of exactly one second does not tick yet (more
// than a second must gather), the label shows the stored time from the start
// of a board, and the time texts.
#include "games/szhrd/timer_controy.h"
#include "tests/games/szhrd/support/szhrd_stage.h"

#include "engine/store/settings_service.h"

#include <gtest/gtest.h>

namespace szhrd_clock_test {

using szhrd::TimerControy;
using szhrd_test::SzhrdStage;

TEST(SzhrdClockTest, AFrameOfExactlyOneSecondDoesNotTick) {
    SzhrdStage stage;
    auto& store = stage.app().world().system<engine::SettingsService>()->store();
    store.setString("data3", szhrd_test::SaveOf(szhrd_test::BoardWithEmptyAt(3, 5)));
    store.setInt("time3", 42);
    stage.start(3);
    const int start = stage.storedInt("time3");
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/Clock/Text"), TimerControy::TImeConversion(start))
        << "the label shows this board's time before any tick";

    TimerControy::nInstace->mTimeJud = 0;
    stage.app().program().frame(1.0f);
    EXPECT_EQ(stage.storedInt("time3"), start);
    stage.app().program().frame(0.01f);
    EXPECT_EQ(stage.storedInt("time3"), start + 1);
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/Clock/Text"), TimerControy::TImeConversion(start + 1));
    EXPECT_NEAR(TimerControy::nInstace->mTimeJud, 0.01f, 1e-4f);
    EXPECT_EQ(stage.storedInt("time4"), 0) << "only the clock of the size being played runs";
}

TEST(SzhrdClockTest, TimesShowAsSecondsUpToAMinuteThenMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{45, "45秒"}, Case{60, "60秒"}, Case{61, "1 分 1 秒"}, Case{120, "2 分 "},
                          Case{125, "2 分 5 秒"}, Case{180, "3 分 "}})
        EXPECT_EQ(TimerControy::TImeConversion(c.seconds), c.text) << c.seconds;
}

}  // namespace szhrd_clock_test
