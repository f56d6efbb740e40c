// A process killed with SIGKILL at a random moment (also while its writer
// thread is writing) leaves the file in one whole state, never a mix and
// never damaged: no older than the last one sync() confirmed and no newer
// than the last one handed to flush().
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

// What the child tells the parent, in order, on a pipe.
enum class Report : int {
    Started,    // the state it loaded
    HandingOff, // the state it is about to flush (so none on disk is newer)
    Synced,     // the state sync() confirmed on disk
};
struct Message {
    Report report;
    int state;
};

void send(int fd, Report report, int state) {
    const Message message{report, state};
    if (::write(fd, &message, sizeof message) != static_cast<ssize_t>(sizeof message)) ::_exit(3);
}

// The child: continue from the state on disk, flushing one state after the
// next and syncing after every few (the flushes in between coalesce while
// the writer thread is busy). Never returns.
[[noreturn]] void flushForever(const fs::path& file, int fd) {
    SettingsStore store(file);
    int k = stateOf(store).value_or(1000000);
    send(fd, Report::Started, k);
    std::minstd_rand random(static_cast<unsigned>(k));
    for (int n = 0; n < 1000000; ++n) {
        const int flushes = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flushes; ++f) {
            setState(store, ++k);
            send(fd, Report::HandingOff, k);
            if (!store.flush()) ::_exit(2);
        }
        if (!store.sync()) ::_exit(2);
        send(fd, Report::Synced, k);
    }
    ::_exit(0);
}

class SettingsStoreCrash : public TempDirTest {};

bool receive(int fd, Message& message) {
    return ::read(fd, &message, sizeof message) == static_cast<ssize_t>(sizeof message);
}

TEST_F(SettingsStoreCrash, EveryReloadAfterSigkillIsAWholeStateBetweenSyncedAndHandedOff) {
    constexpr int kRounds = 300;
    std::mt19937 random(20240611);
    // The kill comes after a random number of confirmed syncs plus a random
    // part of about one durable write (a write with fsync takes about a
    // millisecond), so it lands at every point of a write whatever the
    // machine's speed, with flushes pending or not.
    std::uniform_int_distribution<int> syncsToWaitFor(0, 2);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);

    int onDisk = 0;  // the state the last reload found
    int killedBeforeLastFlushLanded = 0;  // shows the kills hit background writes
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int waitFor = syncsToWaitFor(random);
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
        int synced = onDisk;      // the last state sync() confirmed
        int handedOff = onDisk;   // the last state the child began to flush
        auto note = [&](const Message& m) {
            if (m.report == Report::Started) started = m.state;
            if (m.report == Report::HandingOff) handedOff = m.state;
            if (m.report == Report::Synced) synced = m.state;
        };
        Message message{};
        bool reported = receive(pipeEnds[0], message);
        if (reported) note(message);
        for (int syncs = 0; reported && syncs < waitFor;) {
            reported = receive(pipeEnds[0], message);
            if (!reported) break;
            note(message);
            if (message.report == Report::Synced) ++syncs;
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        ASSERT_TRUE(reported);
        ASSERT_EQ(started, onDisk) << "the child loaded another state than the parent";
        while (receive(pipeEnds[0], message)) note(message);
        ::close(pipeEnds[0]);

        LogCapture log;
        SettingsStore reloaded(file_);
        ASSERT_TRUE(log.at(spdlog::level::err).empty()) << log.at(spdlog::level::err).front();
        const std::optional<int> state = stateOf(reloaded);
        ASSERT_TRUE(state.has_value()) << "keys disagree: a mixed state";
        ASSERT_GE(*state, synced) << "a state sync() confirmed was lost";
        ASSERT_LE(*state, handedOff) << "a state newer than any flush";
        ASSERT_GE(synced, onDisk + waitFor);
        if (*state < handedOff) ++killedBeforeLastFlushLanded;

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
    RecordProperty("killed_before_last_flush_landed", killedBeforeLastFlushLanded);
}

}  // namespace
}  // namespace engine
