#pragma once
// The engine's key-value settings store: string keys (any UTF-8 text) with
// typed 32-bit integer, 32-bit float and string values. Reads name a default
// for a missing key; a key stored under another type also reads as the
// default. Writes stay in memory until flush(), which replaces the file
// atomically and durably and keeps the previous generation beside it
// ("<file>.prev"), so a crash at any moment leaves the old or the new state.
// Main thread only.
#include "engine/store/settings_format.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // A store in memory only: flush() writes nothing and succeeds.
    SettingsStore() = default;

    // Loads `file` at once. A missing file gives an empty store. A damaged
    // file is logged, set aside as "<file>.damaged-<time>", and the previous
    // generation is used when it is good (else the store starts empty); the
    // recovered state is written back at once.
    explicit SettingsStore(std::filesystem::path file);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    SettingsStore(SettingsStore&&) = default;
    SettingsStore& operator=(SettingsStore&&) = default;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string_view def = "") const;

    // A set replaces the key's value and type. Keys and texts that are not
    // valid UTF-8, and floats that are not finite, cannot be written to the
    // file: they are refused with an error in the log, leaving the key as it was.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the changes made since the last successful flush; with none,
    // touches nothing. On failure logs an error, keeps every value in memory
    // (a later flush tries again) and returns false.
    bool flush();

    // The backing file; empty for a store in memory.
    const std::filesystem::path& file() const { return file_; }
    static std::filesystem::path previousGenerationOf(const std::filesystem::path& file);

private:
    template <class T>
    const T* find(std::string_view key) const;
    void store(std::string_view key, SettingsValue value);
    void load();

    std::filesystem::path file_;
    SettingsValues values_;
    bool dirty_ = false;
    // The file on disk is one this store read or wrote, so it may become the
    // previous generation (a damaged file never replaces a good one).
    bool fileIsGood_ = false;
};

}  // namespace engine
