#pragma once
// The engine's key-value settings store: string keys (any UTF-8 text) with
// typed 32-bit integer, 32-bit float and string values. Reads name a default
// for a missing key; a key stored under another type also reads as the
// default (logged once), and its value stays stored, untouched, until the
// key is written. Writes stay in memory until flush().
//
// flush() builds the file text on the caller's thread and hands it to the
// store's own writer thread, which keeps the previous generation beside the
// file ("<file>.prev"), writes and fsyncs a temporary file, renames it over
// the file and fsyncs the folder; the caller never waits for the disk.
// Guarantees:
// - Atomic, always: a crash or power loss at any moment leaves the old or a
//   newer whole state on disk, never a broken file.
// - Durable once sync() has returned, or a few milliseconds after flush()
//   (one write's time; a flush made while a write runs waits for that one).
// Flushes that come while a write is running coalesce: only the newest text
// waiting is written. The store is used from one thread (the main thread);
// the writer thread only ever sees finished texts.
#include "engine/store/settings_format.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SettingsWriter;
namespace settings_salvage { struct Salvaged; }

class SettingsStore {
public:
    // A store in memory only: flush() and sync() write nothing and succeed.
    SettingsStore();

    // Loads `file` at once, after waiting for any write another store of
    // this process still has to make to it (so it reads the last state
    // handed off). A missing file gives an empty store, unless its previous
    // generation is there and good (a crash between two steps of a
    // recovery): then that is used, logged. A damaged file is logged, kept
    // as "<file>.damaged-<time>". When it is still one whole object and only
    // some members do not read (a stray byte, a NaN, a lone surrogate), it
    // is recovered key by key: every member that reads is kept, a lost key
    // is taken from the previous generation when that has it, and the log
    // names the keys lost. Otherwise the previous generation is used when
    // it is good (else the store starts empty). A recovered state is written
    // back as the file before the constructor returns, and the previous
    // generation is left as it was until a later write; every step of this
    // is safe to be killed at.
    explicit SettingsStore(std::filesystem::path file);

    // Syncs: every flush made is on disk (or has failed and been logged).
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    SettingsStore(SettingsStore&&) noexcept;
    // Syncs the store being replaced first.
    SettingsStore& operator=(SettingsStore&&) noexcept;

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
    enum class ValueType { Int, Float, String };  // in SettingsValue's order
    // The type of the key's stored value; nothing when the key is missing.
    std::optional<ValueType> typeOf(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Hands the changes made since the last flush to the writer thread and
    // returns without waiting for the disk; with none (and no failed write
    // to retry), does nothing. Returns whether the state was accepted: false
    // only when its text cannot be built or the writer thread cannot be
    // started (logged; the changes stay to be flushed again). A write that fails is
    // logged by the writer; every value stays in memory and the next flush
    // writes the whole state again.
    bool flush();

    // Waits until every flush handed off so far is on disk; returns whether
    // the last write succeeded (true when there was nothing to write).
    bool sync();

    // The backing file; empty for a store in memory.
    const std::filesystem::path& file() const { return file_; }
    static std::filesystem::path previousGenerationOf(const std::filesystem::path& file);

private:
    template <class T>
    const T* find(std::string_view key) const;
    void store(std::string_view key, SettingsValue value);
    enum class Loaded { Missing, Good, Recovered };
    // Reads file_ into values_. Recovered: the file was damaged (and kept
    // aside) or missing beside a previous generation, and what could be
    // recovered must be written back.
    Loaded load();
    // Reads the previous generation into values_; false (logged) when it is
    // missing, unreadable or damaged (then set aside).
    bool loadPrevious(const std::filesystem::path& previous);
    // After a key-by-key recovery: takes the lost keys from the previous
    // generation where it has them, and logs the keys lost for good.
    void restoreLost(const std::filesystem::path& previous, const settings_salvage::Salvaged& salvaged);

    std::filesystem::path file_;
    SettingsValues values_;
    // Keys read under another type than they hold, already logged.
    mutable std::set<std::string, std::less<>> mistyped_;
    bool dirty_ = false;
    std::unique_ptr<SettingsWriter> writer_;  // null for a store in memory
};

}  // namespace engine
