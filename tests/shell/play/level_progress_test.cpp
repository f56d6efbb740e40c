// Level progress over the shared store: a pass keeps the highest level and
// the better time and never stores a time of 0; the best-time total adds up
// in 64 bits; a level's state follows the highest level passed.
#include "shell/play/level_progress.h"
#include "tests/shell/data/progress_stage.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace play_level_progress_test {

constexpr play::GameIdentity kProgressGame{GameData::GameName::黑白迭代, "6", "黑白迭代", "Gamehbdd/Map"};

class LevelProgressTest : public progress_testing::ProgressStage {
protected:
    play::LevelProgress progress{kProgressGame};
};

TEST_F(LevelProgressTest, APassKeepsTheHighestLevelAndTheBetterTimeAndRefusesZero) {
    struct Pass {
        int level, seconds;
        int best;      // best time of that level afterwards
        int maxLevel;  // highest level afterwards
    };
    const std::vector<Pass> passes = {
        {3, 50, 50, 3},  // first time
        {3, 60, 50, 3},  // slower: kept
        {3, 40, 40, 3},  // faster: replaces
        {3, 0, 40, 3},   // no time: the record stays
        {2, 30, 30, 3},  // a lower level never lowers the highest
        {5, -4, 0, 5},   // passed, but no time kept
        {5, 0, 0, 5},
    };
    for (const Pass& p : passes) {
        EXPECT_EQ(progress.RecordPass(p.level, p.seconds), p.best) << p.level << " in " << p.seconds;
        EXPECT_EQ(progress.BestTime(p.level), p.best);
        EXPECT_EQ(progress.MaxLevel(), p.maxLevel);
    }
    // On disk under the game's two ids.
    EXPECT_EQ(onDisk().getInt("MaxLeve6", 0), 5);
    EXPECT_EQ(onDisk().getInt("BestScore_黑白迭代_3", -1), 40);
    EXPECT_EQ(onDisk().getInt("BestScore_黑白迭代_5", -1), -1) << "no key written for a time of 0";
}

TEST_F(LevelProgressTest, TheBestTimeTotalOfAHundredLongestTimesDoesNotWrap) {
    constexpr int kLongest = std::numeric_limits<int>::max();  // 2^31 - 1 seconds
    for (int level = 1; level <= 100; ++level) store().setInt("BestScore_黑白迭代_" + std::to_string(level), kLongest);
    EXPECT_EQ(progress.BestTimeSum(100), std::int64_t{100} * kLongest);
    EXPECT_EQ(progress.BestTimeTotal(100), kLongest) << "clamped for the leaderboard";
    EXPECT_EQ(progress.BestTimeTotal(1), kLongest);
}

TEST_F(LevelProgressTest, TheTotalSumsLevelsOneToTheGivenOneAndSkipsMissingTimes) {
    store().setInt("BestScore_黑白迭代_1", 40);
    store().setInt("BestScore_黑白迭代_3", 55);
    store().setInt("BestScore_黑白迭代_4", 1000);  // beyond: not summed
    store().setInt("BestScore_6_2", 500);         // the other id's key: not summed
    EXPECT_EQ(progress.BestTimeTotal(3), 95);
    EXPECT_EQ(progress.BestTimeTotal(0), 0);
}

TEST(LevelStateTest, PassedUpToTheHighestThenOneOpenThenLocked) {
    using play::LevelState;
    struct Case {
        int level, passedUpTo, count;
        LevelState state;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const Case& c : {Case{1, 0, 30, LevelState::Open}, Case{2, 0, 30, LevelState::Locked},
                          Case{7, 7, 30, LevelState::Passed}, Case{8, 7, 30, LevelState::Open},
                          Case{9, 7, 30, LevelState::Locked}, Case{31, 30, 30, LevelState::Locked},
                          Case{0, 7, 30, LevelState::Locked}, Case{kMax, kMax, 30, LevelState::Passed},
                          Case{30, kMax, 30, LevelState::Passed}})
        EXPECT_EQ(play::StateOfLevel(c.level, c.passedUpTo, c.count), c.state)
            << c.level << " with " << c.passedUpTo << " passed of " << c.count;
}

TEST(ClampedTotalTest, KeepsTheThirtyTwoBitRange) {
    EXPECT_EQ(play::ClampedTotal(95), 95);
    EXPECT_EQ(play::ClampedTotal(std::int64_t{1} << 40), std::numeric_limits<int>::max());
    EXPECT_EQ(play::ClampedTotal(-(std::int64_t{1} << 40)), std::numeric_limits<int>::min());
}

}  // namespace play_level_progress_test
