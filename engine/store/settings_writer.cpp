#include "engine/store/settings_writer.h"

#include "engine/core/log.h"
#include "engine/store/durable_file.h"
#include "engine/store/settings_store.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path keyOf(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    return (ec ? file : absolute).lexically_normal();
}

// Every live writer of the process. A writer leaves it (under the lock)
// before it stops, so a writer found here stays alive while the lock is held.
std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<SettingsWriter*>& registry() {
    static std::vector<SettingsWriter*> writers;
    return writers;
}

}  // namespace

SettingsWriter::SettingsWriter(fs::path file, bool fileIsGood)
    : file_(std::move(file)), key_(keyOf(file_)), fileIsGood_(fileIsGood) {
    std::lock_guard lock(registryMutex());
    registry().push_back(this);
}

SettingsWriter::~SettingsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    // Last, so that a store opened meanwhile still waits for these writes;
    // a sync() from syncWritersOf now returns at once.
    std::lock_guard lock(registryMutex());
    auto& writers = registry();
    writers.erase(std::remove(writers.begin(), writers.end(), this), writers.end());
}

bool SettingsWriter::handOff(std::string text) {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { run(); });
            } catch (const std::system_error& e) {
                log().error("settings: cannot start the writer thread for {}: {}", file_.string(), e.what());
                return false;
            }
        }
        pending_ = std::move(text);  // a pending text not yet started is simply replaced
        ++handedOff_;
    }
    wake_.notify_one();
    return true;
}

bool SettingsWriter::sync() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = handedOff_;
    done_.wait(lock, [&] { return finished_ >= target; });
    return lastOk_;
}

bool SettingsWriter::needsRetry() const {
    std::lock_guard lock(mutex_);
    return !lastOk_ && !pending_ && !writing_;
}

void SettingsWriter::syncWritersOf(const fs::path& file) {
    const fs::path key = keyOf(file);
    std::lock_guard lock(registryMutex());
    for (SettingsWriter* writer : registry()) {
        if (writer->key_ == key) writer->sync();
    }
}

void SettingsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return pending_ || stopping_; });
        // Stopping still writes what was handed off: the destructor syncs.
        if (!pending_) return;
        std::string text = std::move(*pending_);
        pending_.reset();
        const std::uint64_t number = handedOff_;
        writing_ = true;
        lock.unlock();
        const bool ok = write(text);
        lock.lock();
        writing_ = false;
        lastOk_ = ok;
        finished_ = number;
        done_.notify_all();
    }
}

bool SettingsWriter::write(const std::string& text) {
    std::error_code ec;
    const fs::path dir = file_.parent_path();
    if (!dir.empty() && !fs::is_directory(dir, ec)) fs::create_directories(dir, ec);

    if (fileIsGood_) {
        if (auto error = durable_file::keepAsPrevious(file_, SettingsStore::previousGenerationOf(file_))) {
            // The new state matters more than the old one: write it anyway.
            log().warn("settings: cannot keep the previous generation of {}: {}", file_.string(), *error);
        }
    }
    if (auto error = durable_file::replace(file_, durable_file::withSuffix(file_, ".tmp"), text)) {
        log().error("settings: cannot write {}: {}; the values stay in memory and the next flush tries again",
                    file_.string(), *error);
        return false;
    }
    fileIsGood_ = true;
    return true;
}

}  // namespace engine
