// The shared progress values: the highest level never goes down and starts
// at 1, the best time keeps the lowest real time, every change is on disk at
// once, and the store binding never outlives its store.
#include "shell/data/data_save.h"
#include "shell/data/progress_store.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/shell/data/progress_stage.h"

#include <gtest/gtest.h>

namespace {

using progress_testing::ProgressStage;

// Each DataSaveTest gets a new store file in its own folder, calls the static DataSave operations
// and checks what they return, mostly also against onDisk(), which opens the file again and so
// sees only what was flushed. The DataSaveBinding tests do without the fixture because they
// control for themselves which store is bound.
class DataSaveTest : public ProgressStage {};

TEST_F(DataSaveTest, FirstReadOfTheHighestLevelGivesOneAndStoresIt) {
    EXPECT_EQ(DataSave::GetMaxLeve("6"), 1);
    // The fallback of -1 tells a stored 1 from a missing key, so this proves that the read itself
    // wrote the value.
    EXPECT_EQ(onDisk().getInt("MaxLeve6", -1), 1);
}

TEST_F(DataSaveTest, AStoredLevelOfZeroOrBelowReadsAsOne) {
    store().setInt("MaxLeve6", -3);
    EXPECT_EQ(DataSave::GetMaxLeve("6"), 1);
    EXPECT_EQ(onDisk().getInt("MaxLeve6", -1), 1);
}

TEST_F(DataSaveTest, HighestLevelNeverGoesDown) {
    struct Case {
        std::vector<int> levels;
        int expected;
    };
    const Case cases[] = {
        {{4, 2}, 4},
        {{2, 4}, 4},
        {{3, 3}, 3},
        {{5, 0, -1}, 5},
    };
    int game = 0;
    for (const auto& c : cases) {
        // A new id for each row, g0 to g3, keeps one row's highest level from hiding the next
        // row's result.
        const std::string id = std::string("g").append(std::to_string(game++));
        for (int level : c.levels) DataSave::SetMaxLeve(id, level);
        EXPECT_EQ(DataSave::GetMaxLeve(id), c.expected) << id;
        EXPECT_EQ(onDisk().getInt("MaxLeve" + id), c.expected) << id;
    }
}

TEST_F(DataSaveTest, NumberAndNameIdsNameDifferentKeys) {
    DataSave::SetMaxLeve("6", 3);
    DataSave::SetMaxLeve("黑白迭代", 5);
    DataSave::SetBestTime("6", 3, 70);
    DataSave::SetBestTime("黑白迭代", 3, 50);
    auto disk = onDisk();
    EXPECT_EQ(disk.getInt("MaxLeve6"), 3);
    EXPECT_EQ(disk.getInt("MaxLeve黑白迭代"), 5);
    EXPECT_EQ(disk.getInt("BestScore_6_3"), 70);
    EXPECT_EQ(disk.getInt("BestScore_黑白迭代_3"), 50);
    EXPECT_EQ(DataSave::timeSplicing("黑白迭代"), "BestScore_黑白迭代_");
}

TEST_F(DataSaveTest, BestTimeKeepsTheLowestRealTime) {
    // Missing keys and a stored 0 both read as 0, so the table cannot tell them apart; the hasKey
    // checks after the loop do.
    constexpr int kNone = 0;
    struct Case {
        const char* what;
        int stored;  // kNone: the key is missing
        int score;
        int returned;
        int after;
    };
    const Case cases[] = {
        {"first time", kNone, 50, 50, 50},
        {"larger", 50, 60, 50, 50},
        {"equal", 50, 50, 50, 50},
        {"smaller", 50, 40, 40, 40},
        {"0 on a fresh key is stored and still means no time", kNone, 0, 0, 0},
        {"0 does not erase a time", 50, 0, 50, 50},
        {"negative is ignored", 50, -5, 50, 50},
        {"negative on a fresh key stores nothing", kNone, -5, 0, kNone},
    };
    int level = 1;
    for (const auto& c : cases) {
        const std::string key = "BestScore_6_" + std::to_string(level);
        if (c.stored != kNone) DataSave::SetBestTime("6", level, c.stored);
        // The return value is the best time after the call: with 50 stored, a score of 40 returns
        // 40 and a score of 60 returns 50.
        EXPECT_EQ(DataSave::SetBestTime("6", level, c.score), c.returned) << c.what;
        EXPECT_EQ(DataSave::GetBestTime("6", level), c.after) << c.what;
        EXPECT_EQ(onDisk().getInt(key), c.after) << c.what;
        ++level;
    }
    // Levels count up from 1 with the rows, so level 5 is the fresh key given 0 and level 8 the
    // fresh key given -5.
    EXPECT_TRUE(onDisk().hasKey("BestScore_6_5"));  // the stored 0
    EXPECT_FALSE(onDisk().hasKey("BestScore_6_8"));
}

TEST_F(DataSaveTest, AValueOfAnotherTypeReadsAsMissing) {
    store().setString("BestScore_6_1", "fast");
    store().setString("MaxLeve6", "9");
    EXPECT_EQ(DataSave::GetBestTime("6", 1), 0);
    // The text counts as no time at all, so 30 is a first record and replaces it.
    EXPECT_EQ(DataSave::SetBestTime("6", 1, 30), 30);
    EXPECT_EQ(DataSave::GetMaxLeve("6"), 1);
    EXPECT_EQ(onDisk().getInt("BestScore_6_1"), 30);
}

TEST(DataSaveBinding, WithoutAStoreReadsGiveDefaultsAndTheLogSaysWhy) {
    // An earlier test that left a binding behind would make the checks below use its store, so
    // this stops the test at once.
    ASSERT_EQ(ProgressStoreBinding::current(), nullptr);
    engine::store_test::LogCapture log;
    EXPECT_EQ(DataSave::GetMaxLeve("6"), 1);
    EXPECT_EQ(DataSave::GetBestTime("6", 1), 0);
    // With nothing stored to compare against, the given time is returned as the best.
    EXPECT_EQ(DataSave::SetBestTime("6", 1, 40), 40);
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "no settings store is bound"));
}

TEST(DataSaveBinding, TheLatestLiveBindingServesWhateverOrderTheyEnd) {
    engine::SettingsStore a, b;
    // Held by pointer so that it can end before the second one; plain locals would be destroyed in
    // reverse order.
    auto first = std::make_unique<ProgressStoreBinding>(a);
    {
        ProgressStoreBinding second(b);
        DataSave::SetMaxLeve("6", 2);
        EXPECT_EQ(b.getInt("MaxLeve6"), 2);
        first.reset();  // the older binding ends first
        EXPECT_EQ(ProgressStoreBinding::current(), &b);
    }
    // With both bindings gone, current() must not fall back to store a, although a itself still
    // exists.
    EXPECT_EQ(ProgressStoreBinding::current(), nullptr);
    EXPECT_FALSE(a.hasKey("MaxLeve6"));
}

}  // namespace
