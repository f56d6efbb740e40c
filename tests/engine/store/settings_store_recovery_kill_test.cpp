// A recovery killed at any of its disk steps loses no progress: the program
// is killed (SIGKILL, in a child process) just before step k of its run — the
// recovery at start and the game's first writes after it — for every k, and
// the next start still finds the progress, in the file and in the previous
// generation.
#include "engine/store/durable_file.h"
#include "engine/store/settings_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::LogCapture;
using store_test::TempDirTest;

std::atomic<int> stepsSeen{0};
std::atomic<int> stepsBeforeKill{0};

void countStep(const char*) { ++stepsSeen; }
void killAtStep(const char*) {
    if (--stepsBeforeKill == 0) ::kill(::getpid(), SIGKILL);
}

// One run of the program: open the store (recovering), read the level as
// the game does (a missing one is turned into 1 and written), then two more
// writes, so the first write after a recovery replaces the previous generation.
void RunTheProgram(const fs::path& file) {
    SettingsStore store(file);
    if (store.getInt("MaxLeve6") <= 0) {
        store.setInt("MaxLeve6", 1);
        store.flush();
    }
    store.setInt("Sound", 1);
    store.flush();
    store.sync();
    store.setInt("Music", 0);
    store.flush();
    store.sync();
}

// MaxLeve6 as the file holds it; -1 when it cannot be read.
int LevelIn(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto values = settings_format::decode(text.str(), file.string(), error);
    if (!values || !values->count("MaxLeve6")) return -1;
    const int* level = std::get_if<int>(&values->at("MaxLeve6"));
    return level ? *level : -1;
}

struct RecoveryStart {
    const char* name;
    const char* current;  // nullptr: no settings.json
};

class RecoveryKillTest : public TempDirTest, public ::testing::WithParamInterface<RecoveryStart> {
protected:
    void Prepare() {
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        writeFile(SettingsStore::previousGenerationOf(file_), "{\"MaxLeve6\": 42, \"Sound\": 0}");
        if (GetParam().current) writeFile(file_, GetParam().current);
    }
    int StepsOfAWholeRun() {
        Prepare();
        stepsSeen = 0;
        durable_file::setFaultHook(countStep);
        RunTheProgram(file_);
        durable_file::setFaultHook(nullptr);
        return stepsSeen;
    }
};

TEST_P(RecoveryKillTest, ProgressSurvivesAKillAtEveryStep) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const int steps = StepsOfAWholeRun();
    ASSERT_GE(steps, 8) << "the run's disk steps are seen by the hook";
    EXPECT_EQ(LevelIn(file_), 42);
    for (int k = 1; k <= steps; ++k) {
        Prepare();
        EXPECT_EXIT(
            {
                stepsBeforeKill = k;
                durable_file::setFaultHook(killAtStep);
                RunTheProgram(file_);
                ::_exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "")
            << "step " << k << " of " << steps;
        // The next start, and the one after it, see the progress.
        LogCapture log;
        RunTheProgram(file_);
        EXPECT_FALSE(log.anyAt(spdlog::level::err, "starting with empty settings")) << "step " << k;
        SettingsStore after(file_);
        EXPECT_EQ(after.getInt("MaxLeve6"), 42) << "killed before step " << k;
        EXPECT_EQ(LevelIn(SettingsStore::previousGenerationOf(file_)), 42) << "killed before step " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsStore, RecoveryKillTest,
                         ::testing::Values(RecoveryStart{"damaged", "{\"MaxLeve6\": 4"}, RecoveryStart{"missing", nullptr},
                                           RecoveryStart{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The state a killed recovery used to leave: no file, a good previous
// generation. It is used, logged, and kept through the next writes.
class SettingsStoreRecovery : public TempDirTest {};

TEST_F(SettingsStoreRecovery, MissingFileBesideAGoodPreviousGenerationIsRecoveredFromIt) {
    writeFile(SettingsStore::previousGenerationOf(file_), "{\"MaxLeve6\": 42}");
    LogCapture log;
    {
        SettingsStore store(file_);
        EXPECT_EQ(store.getInt("MaxLeve6"), 42);
        store.setInt("Sound", 1);
        store.flush();
    }
    EXPECT_TRUE(log.anyAt(spdlog::level::warn, "is missing but its previous generation is there"));
    EXPECT_EQ(LevelIn(file_), 42);
    EXPECT_EQ(LevelIn(SettingsStore::previousGenerationOf(file_)), 42);
}

}  // namespace
}  // namespace engine
