// Progress outlives the program: what DataSave and the play timer write is on
// disk at once (not only when the program ends) and is read back by a program
// started again on the same data directory.
#include "engine/store/settings_store.h"
#include "engine/ui/graphic.h"
#include "shell/core/game_data.h"
#include "shell/data/data_save.h"
#include "shell/data/progress_store.h"
#include "shell/timer/time_manager.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;
using testing_support::TestApp;

TimeManager& addTimer(engine::World& world) {
    return world.createObject("PlayTimer").addComponent<TimeManager>();
}

TEST(ProgressPersistence, ValuesWrittenInOneRunAreThereInTheNext) {
    TempDir data;
    auto sameDataDir = [&](ProgramOptions& o) { o.dataDir = data.path(); };
    int counted = 0;
    {
        TestApp first(sameDataDir);
        first.frames(1);
        DataSave::SetMaxLeve("6", 4);
        DataSave::SetBestTime("黑白迭代", 3, 42);

        GameData::dicGame = GameData::GameName::黑白迭代;
        TimeManager& timer = addTimer(first.world());
        auto& label = first.world().createObject("TimeText").addComponent<engine::Text>();
        timer.SetTimer(6, 0);
        timer.StarTime(&label);
        first.wait(2.5f);
        counted = timer.GetTimer(6);
        ASSERT_GE(counted, 2);
        timer.SaveOptimal(3, 77);

        // Already on disk while the program still runs.
        engine::SettingsStore disk(data.path() / "settings.json");
        EXPECT_EQ(disk.getInt("MaxLeve6"), 4);
        EXPECT_EQ(disk.getInt("BestScore_黑白迭代_3"), 42);
        EXPECT_EQ(disk.getInt("time6"), counted);
        EXPECT_EQ(disk.getInt("黑白迭代OptimalTime3"), 77);
    }
    // The ended program's store is no longer reachable.
    EXPECT_EQ(ProgressStoreBinding::current(), nullptr);

    TestApp second(sameDataDir);
    second.frames(1);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_EQ(DataSave::GetMaxLeve("6"), 4);
    EXPECT_EQ(DataSave::GetBestTime("黑白迭代", 3), 42);
    EXPECT_EQ(DataSave::GetBestTime("6", 3), 0);

    TimeManager& timer = addTimer(second.world());
    EXPECT_EQ(timer.GetTimer(6), counted);
    GameData::dicGame = GameData::GameName::黑白迭代;
    EXPECT_EQ(timer.GetOptimal(3), 77);
    GameData::dicGame = GameData::GameName::主页面;
}

}  // namespace
