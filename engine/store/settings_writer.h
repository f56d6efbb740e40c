#pragma once
// The settings store's background writer: one thread per store file that
// turns handed-off file texts into durable generations (keep the previous
// generation, write and fsync a temporary file, rename it over the file,
// fsync the folder), so the caller never waits for the disk.
//
// At most one write is in flight and one text pending: a text handed off
// while a write is running replaces any pending text that has not started
// (each text is a whole state, so only the newest one matters).
//
// Only the writer thread touches the disk; the hand-off is a mutex and a
// condition variable, and the mutex is never held during disk I/O.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class SettingsWriter {
public:
    // `fileIsGood`: the file now on disk was read or written by the store, so
    // it may become the previous generation (a damaged one never does).
    SettingsWriter(std::filesystem::path file, bool fileIsGood);
    // Writes what is still pending, then stops the thread.
    ~SettingsWriter();

    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Queues `text` for writing and returns at once. Starts the thread on
    // first use; false (logged) when it cannot be started.
    bool handOff(std::string text);

    // Waits until every text handed off so far is written (or failed);
    // returns whether the last write succeeded (true when nothing was ever
    // handed off).
    bool sync();

    // The last write failed and nothing newer is waiting, so the store must
    // hand off its state again even if it did not change.
    bool needsRetry() const;

    // Waits for the writes every writer of this process has been handed for
    // `file`, so that a store opened on it reads the last handed-off state.
    static void syncWritersOf(const std::filesystem::path& file);

private:
    void run();
    bool write(const std::string& text);

    const std::filesystem::path file_;
    const std::filesystem::path key_;  // absolute, normalised: names the file process-wide
    bool fileIsGood_;                  // writer thread only, once started

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a text is pending, or stopping
    std::condition_variable done_;  // a write finished
    std::optional<std::string> pending_;
    std::uint64_t handedOff_ = 0;   // number of the newest text handed off
    std::uint64_t finished_ = 0;    // number of the newest text written or failed
    bool writing_ = false;
    bool lastOk_ = true;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
