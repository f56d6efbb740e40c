// The play timer: whole seconds counted from frame durations, one at most per
// frame, under the current game's key and on disk at once; the duration text;
// the best time per level of the current game.
#include "shell/timer/time_manager.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/shell/data/progress_stage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class TimeManagerTest : public progress_testing::ProgressStage {
protected:
    TimeManagerTest() {
        // The current game is static state that outlives a test, so the fixture sets it anew each
        // time; under 黑白迭代 the count belongs to number 6, hence GetTimer(6) and "time6" below.
        GameData::dicGame = GameData::GameName::黑白迭代;
        timer = &world.createObject("Timer").addComponent<TimeManager>();
        label = &world.createObject("TimeText").addComponent<engine::Text>();
    }
    TimeManager* timer;
    engine::Text* label;
};

TEST(TImeConversion, MinutesAndSecondsAsTheGamesShowThem) {
    struct Case {
        int seconds;
        const char* text;
    };
    // The boundaries matter here: 60 still reads as plain seconds and minutes begin at 61. A zero
    // remainder drops the seconds but keeps the trailing space (120 gives "2 分 "), there is no
    // hour unit (3661 = 61 * 60 + 1), and a negative count takes the plain form.
    const Case cases[] = {
        {0, "0秒"},       {59, "59秒"},        {60, "60秒"},    {61, "1 分 1 秒"},
        {119, "1 分 59 秒"}, {120, "2 分 "},   {3600, "60 分 "}, {3661, "61 分 1 秒"},
        {-5, "-5秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeManager::TImeConversion(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeManagerTest, CountsAtMostOneSecondPerFrameAndOnlyPastAWholeSecond) {
    struct Case {
        const char* what;
        std::vector<float> frames;
        std::vector<int> counts;  // after each frame
        float left;               // gathered at the end
    };
    // The first row in numbers: 2.5 ticks and leaves 1.5; 0.1 makes 1.6, which ticks and leaves
    // 0.6; 0.1 makes 0.7, no tick; 0.5 makes 1.2, which ticks and leaves 0.2. In the stall row the
    // last frame finds exactly 1.0 gathered, so the count stays at 4.
    const Case cases[] = {
        {"a 2.5 s frame adds one, the rest follows", {2.5f, 0.1f, 0.1f, 0.5f}, {1, 2, 2, 3}, 0.2f},
        {"exactly 1.0 s does not tick", {1.0f}, {0}, 1.0f},
        {"halves summing to exactly 1.0 do not tick", {0.5f, 0.5f, 0.25f}, {0, 0, 1}, 0.25f},
        {"a long stall is paid one second a frame", {5.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {1, 2, 3, 4, 4}, 1.0f},
    };
    for (const auto& c : cases) {
        // One timer serves all rows and StarTime resets nothing, so both the count and the
        // gathered fraction are cleared by hand. The 0.2 s left by the first row would otherwise
        // make the 1.0 s row tick.
        timer->SetTimer(6, 0);
        timer->mTimeJud = 0;
        timer->StarTime(label);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            frame(c.frames[i]);
            EXPECT_EQ(timer->GetTimer(6), c.counts[i]) << c.what << ", frame " << i;
        }
        EXPECT_NEAR(timer->mTimeJud, c.left, 1e-5f) << c.what;
        EXPECT_EQ(onDisk().getInt("time6"), c.counts.back()) << c.what;
    }
}

TEST_F(TimeManagerTest, ShowsTheCountAndKeysItByTheCurrentGame) {
    timer->SetTimer(6, 60);
    timer->StarTime(label);
    // One tick takes 60 to 61 and leaves 0.5 s gathered, which the next frame below builds on.
    frame(1.5f);
    EXPECT_EQ(label->text, "1 分 1 秒");
    EXPECT_EQ(timer->GetTimer(6), 61);
    EXPECT_EQ(timer->GetTimer(5), 0);

    GameData::dicGame = GameData::GameName::旋转拼图;  // the key follows the game at each tick
    // The fraction is shared between games while the counts are not: 0.5 carried over plus 1.0
    // passes a whole second, where 1.0 alone would not tick.
    frame(1.0f);
    EXPECT_EQ(timer->GetTimer(5), 1);
    EXPECT_EQ(label->text, "1秒");
    auto disk = onDisk();
    EXPECT_EQ(disk.getInt("time6"), 61);
    EXPECT_EQ(disk.getInt("time5"), 1);
}

TEST_F(TimeManagerTest, StoppingKeepsTheCountAndStartingAgainContinuesIt) {
    timer->SetTimer(6, 0);
    timer->StarTime(label);
    frame(1.6f);
    timer->StopTime();
    // While stopped, a frame adds neither to the count nor to the gathered 0.6 s.
    frame(3.0f);
    EXPECT_EQ(timer->GetTimer(6), 1);
    EXPECT_NEAR(timer->mTimeJud, 0.6f, 1e-5f);

    timer->StarTime(label);  // neither the count nor the fraction restarts
    // 0.6 + 0.5 = 1.1 gives the second tick; had the fraction been dropped, 0.5 alone would leave
    // the count at 1.
    frame(0.5f);
    EXPECT_EQ(timer->GetTimer(6), 2);
    EXPECT_EQ(label->text, "2秒");
}

TEST_F(TimeManagerTest, CountsWithoutATextAndSaysSo) {
    engine::store_test::LogCapture log;
    timer->SetTimer(6, 0);
    timer->StarTime(nullptr);
    frame(1.5f);
    EXPECT_EQ(timer->GetTimer(6), 1);
    EXPECT_TRUE(log.anyAt(spdlog::level::warn, "no text"));
}

TEST_F(TimeManagerTest, ACountAtTheTopOfTheRangeStaysThere) {
    // One more second would overflow a signed int, which is undefined behaviour, so the tick has
    // to leave the largest value as it is.
    timer->SetTimer(6, std::numeric_limits<int>::max());
    timer->StarTime(label);
    frame(1.5f);
    EXPECT_EQ(timer->GetTimer(6), std::numeric_limits<int>::max());
}

TEST_F(TimeManagerTest, BestTimePerLevelKeepsTheLowestRealTime) {
    constexpr int kNone = 0;
    struct Case {
        const char* what;
        int stored;
        int time;
        int after;
    };
    // A stored 0 means that no time is held yet, so a time of 0 can neither count as a best nor
    // replace one.
    const Case cases[] = {
        {"first", kNone, 50, 50},
        {"larger ignored", 50, 60, 50},
        {"equal stored again", 50, 50, 50},
        {"smaller replaces", 50, 40, 40},
        {"0 on a fresh level", kNone, 0, 0},
        {"0 does not erase a time", 50, 0, 50},
        {"negative ignored", 50, -1, 50},
    };
    // Each row gets a level of its own, 1 to 7, so no best time from an earlier row can decide a
    // later one.
    int level = 1;
    for (const auto& c : cases) {
        // The earlier time is stored through SaveOptimal itself, which works because the level is
        // still fresh.
        if (c.stored != kNone) timer->SaveOptimal(level, c.stored);
        timer->SaveOptimal(level, c.time);
        EXPECT_EQ(timer->GetOptimal(level), c.after) << c.what;
        EXPECT_EQ(onDisk().getInt("黑白迭代OptimalTime" + std::to_string(level)), c.after) << c.what;
        ++level;
    }
    GameData::dicGame = GameData::GameName::女娲补天;  // another game, another key
    // Level 1 holds 50 under 黑白迭代 by now, so 0 shows that the games do not share best times.
    EXPECT_EQ(timer->GetOptimal(1), 0);
    timer->SaveOptimal(1, 33);
    EXPECT_EQ(onDisk().getInt("女娲补天OptimalTime1"), 33);
}

TEST_F(TimeManagerTest, TheLatestCreatedTimerIsTheInstance) {
    EXPECT_EQ(TimeManager::nInstace.get(), timer);
    auto& second = world.createObject("Timer2").addComponent<TimeManager>();
    EXPECT_EQ(TimeManager::nInstace.get(), &second);
    world.destroy(second.gameObject());
    // Once the second timer is gone the pointer is empty; it does not fall back to the first one,
    // which still exists.
    frame(0.1f);
    EXPECT_FALSE(TimeManager::nInstace);
}

}  // namespace
