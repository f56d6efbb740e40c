// A process killed with SIGKILL at a random moment during its flushes leaves
// the file in the old or the new state, never a mix and never damaged.
#include "engine/store/settings_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::LogCapture;
using store_test::TempDirTest;

// State k: every key carries k, in all three types, so a torn or mixed
// write shows as keys that disagree.
constexpr int kKeys = 50;

std::string keyOf(int i) { return "键_" + std::to_string(i); }

void setState(SettingsStore& store, int k) {
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 3) {
        case 0: store.setInt(keyOf(i), k); break;
        case 1: store.setFloat(keyOf(i), static_cast<float>(k) + 0.5f); break;
        case 2: store.setString(keyOf(i), "状态 " + std::to_string(k)); break;
        }
    }
}

// The k that every key agrees on; 0 for a store with none of the keys;
// nothing when the keys disagree.
std::optional<int> stateOf(const SettingsStore& store) {
    if (!store.hasKey(keyOf(0))) {
        for (int i = 0; i < kKeys; ++i) {
            if (store.hasKey(keyOf(i))) return std::nullopt;
        }
        return 0;
    }
    const int k = store.getInt(keyOf(0), -1);
    for (int i = 0; i < kKeys; ++i) {
        const bool same = (i % 3 == 0)   ? store.getInt(keyOf(i), -1) == k
                          : (i % 3 == 1) ? store.getFloat(keyOf(i), -1.0f) == static_cast<float>(k) + 0.5f
                                         : store.getString(keyOf(i)) == "状态 " + std::to_string(k);
        if (!same) return std::nullopt;
    }
    return k;
}

// The child: continue from the state on disk, flushing one state after the
// next. Reports on `report` the state it starts from (so the parent can time
// its kill from the first flush, not from a slow start-up), then each
// finished flush. Never returns.
[[noreturn]] void flushForever(const fs::path& file, int report) {
    SettingsStore store(file);
    int k = stateOf(store).value_or(1000000);
    if (::write(report, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) ::_exit(3);
    for (int n = 0; n < 1000000; ++n) {
        setState(store, ++k);
        if (!store.flush()) ::_exit(2);
        if (::write(report, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) ::_exit(3);
    }
    ::_exit(0);
}

class SettingsStoreCrash : public TempDirTest {};

bool readState(int fd, int& state) {
    return ::read(fd, &state, sizeof state) == static_cast<ssize_t>(sizeof state);
}

TEST_F(SettingsStoreCrash, EveryReloadAfterSigkillIsTheOldOrTheNewState) {
    constexpr int kRounds = 300;
    std::mt19937 random(20240611);
    // The kill comes after a random number of finished flushes plus a random
    // part of about one flush (a flush with fsync takes about a millisecond),
    // so it lands at every point of a flush whatever the machine's speed.
    std::uniform_int_distribution<int> flushesToWaitFor(0, 2);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);

    int onDisk = 0;  // the state the last reload found
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int waitFor = flushesToWaitFor(random);
        const auto delay = std::chrono::microseconds(delayMicroseconds(random));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            flushForever(file_, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        int started = -1;
        int finished = onDisk;  // the last flush the child reported finished
        bool reported = readState(pipeEnds[0], started);
        for (int n = 0; reported && n < waitFor; ++n) reported = readState(pipeEnds[0], finished);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        ASSERT_TRUE(reported);
        ASSERT_EQ(started, onDisk) << "the child loaded another state than the parent";
        for (int k = 0; readState(pipeEnds[0], k);) finished = k;
        ::close(pipeEnds[0]);

        LogCapture log;
        SettingsStore reloaded(file_);
        ASSERT_TRUE(log.at(spdlog::level::err).empty()) << log.at(spdlog::level::err).front();
        const std::optional<int> state = stateOf(reloaded);
        ASSERT_TRUE(state.has_value()) << "keys disagree: a mixed state";
        // The flush after the last reported one may or may not have landed.
        ASSERT_TRUE(*state == finished || *state == finished + 1)
            << "found state " << *state << ", last finished flush " << finished;
        ASSERT_GE(*state, onDisk + waitFor);

        // The previous generation is a whole, older state as well.
        const fs::path previous = SettingsStore::previousGenerationOf(file_);
        if (fs::exists(previous)) {
            fs::copy_file(previous, dir_ / "previous-copy.json", fs::copy_options::overwrite_existing);
            const std::optional<int> older = stateOf(SettingsStore(dir_ / "previous-copy.json"));
            ASSERT_TRUE(older.has_value()) << "previous generation is a mixed state";
            ASSERT_LE(*older, *state);
        }
        onDisk = *state;
    }
    EXPECT_TRUE(filesStartingWith("settings.json.damaged").empty());
    RecordProperty("final_state", onDisk);
}

}  // namespace
}  // namespace engine
