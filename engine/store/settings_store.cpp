#include "engine/store/settings_store.h"

#include "engine/core/log.h"
#include "engine/store/durable_file.h"
#include "engine/store/settings_salvage.h"
#include "engine/store/settings_writer.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Bitwise for floats, so 0.0 -> -0.0 counts as a change.
bool sameValue(const SettingsValue& a, const SettingsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    SettingsWriter::syncWritersOf(file_);
    const Loaded loaded = load();
    // Only a file this store read may become the previous generation: a
    // damaged one never replaces a good one, and after a recovery the first
    // write leaves the previous generation as it is.
    writer_ = std::make_unique<SettingsWriter>(file_, loaded == Loaded::Good);
    if (loaded == Loaded::Recovered) {
        // Written back now, so the next start finds a good file even if this
        // run never flushes. The rename puts the recovered state in the
        // damaged file's place in one step; the damaged bytes already have
        // their own name, so a crash at any point leaves the damaged file
        // (recovered again next time) or the recovered one.
        dirty_ = true;
        flush();
        sync();
    }
}

SettingsStore::~SettingsStore() = default;  // the writer writes what is pending, then stops
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

fs::path SettingsStore::previousGenerationOf(const fs::path& file) { return durable_file::withSuffix(file, ".prev"); }

namespace {

const char* typeText(const SettingsValue& value) {
    switch (value.index()) {
    case 0: return "an integer";
    case 1: return "a float";
    default: return "a text";
    }
}

}  // namespace

template <class T>
const T* SettingsStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* value = std::get_if<T>(&it->second);
    // Once per key: the value is left in place until the key is written.
    if (!value && mistyped_.insert(it->first).second) {
        log().warn("settings: key \"{}\" holds {}, not {}; the default is read and the stored value is kept",
                   it->first, typeText(it->second), typeText(SettingsValue{T{}}));
    }
    return value;
}

std::optional<SettingsStore::ValueType> SettingsStore::typeOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return static_cast<ValueType>(it->second.index());
}

int SettingsStore::getInt(std::string_view key, int def) const {
    const int* value = find<int>(key);
    return value ? *value : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    const float* value = find<float>(key);
    return value ? *value : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(def);
}

void SettingsStore::setInt(std::string_view key, int value) { store(key, value); }

void SettingsStore::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        log().error("settings: float for key \"{}\" is not finite and cannot be stored; key left as it was",
                    settings_format::isValidUtf8(key) ? key : std::string_view("(invalid UTF-8)"));
        return;
    }
    store(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    if (!settings_format::isValidUtf8(value)) {
        log().error("settings: text for key \"{}\" is not valid UTF-8 and cannot be stored; key left as it was",
                    settings_format::isValidUtf8(key) ? key : std::string_view("(invalid UTF-8)"));
        return;
    }
    store(key, std::string(value));
}

void SettingsStore::store(std::string_view key, SettingsValue value) {
    if (!settings_format::isValidUtf8(key)) {
        log().error("settings: a key that is not valid UTF-8 cannot be stored; ignored");
        return;
    }
    const auto it = values_.find(key);
    if (const auto warned = mistyped_.find(key); warned != mistyped_.end()) mistyped_.erase(warned);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!sameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::flush() {
    if (!writer_) return true;
    if (!dirty_ && !writer_->needsRetry()) return true;
    std::string text;
    try {
        text = settings_format::encode(values_);
    } catch (const std::exception& e) {
        log().error("settings: cannot build the text of {}: {}; the values stay in memory", file_.string(),
                    e.what());
        return false;
    }
    if (!writer_->handOff(std::move(text))) return false;
    dirty_ = false;
    return true;
}

bool SettingsStore::sync() { return writer_ ? writer_->sync() : true; }

SettingsStore::Loaded SettingsStore::load() {
    durable_file::ReadResult current = durable_file::readAll(file_);
    const fs::path previous = previousGenerationOf(file_);
    if (current.missing) {
        // A crash can leave the previous generation without a current file;
        // a fresh install has neither.
        if (durable_file::readAll(previous).missing) return Loaded::Missing;
        log().warn("settings file {} is missing but its previous generation is there", file_.string());
        return loadPrevious(previous) ? Loaded::Recovered : Loaded::Missing;
    }

    std::string why;
    if (current.text) {
        if (auto values = settings_format::decode(*current.text, file_.string(), why)) {
            values_ = std::move(*values);
            return Loaded::Good;
        }
    } else {
        why = current.error;
    }

    // Damaged: keep its bytes under a second name (the file itself stays
    // until the recovered state replaces it), then recover what we can.
    std::string asideError;
    if (auto aside = durable_file::copyAside(file_, asideError)) {
        log().error("settings file {} is damaged ({}); kept as {}", file_.string(), why, aside->string());
    } else {
        log().error("settings file {} is damaged ({}); it could not be kept aside: {}", file_.string(), why,
                    asideError);
    }
    if (current.text) {
        if (auto salvaged = settings_salvage::salvage(*current.text, file_.string())) {
            values_ = std::move(salvaged->values);
            restoreLost(previous, *salvaged);
            return Loaded::Recovered;
        }
    }
    loadPrevious(previous);
    return Loaded::Recovered;
}

void SettingsStore::restoreLost(const fs::path& previous, const settings_salvage::Salvaged& salvaged) {
    // The file is newer than its previous generation, so only the keys it
    // lost are taken from there, when that generation reads and has them.
    std::optional<SettingsValues> older;
    std::string lost, restored;
    for (const auto& member : salvaged.lost) {
        if (member.key && !older) {
            durable_file::ReadResult read = durable_file::readAll(previous);
            std::string why;
            if (read.text) older = settings_format::decode(*read.text, previous.string(), why);
            if (!older) older.emplace();  // read once, found or not
        }
        const auto it = member.key ? older->find(*member.key) : SettingsValues::const_iterator{};
        if (member.key && it != older->end()) {
            values_.insert_or_assign(*member.key, it->second);
            restored += (restored.empty() ? "" : ", ") + member.shown;
        } else {
            lost += (lost.empty() ? "" : ", ") + member.shown;
        }
    }
    if (!restored.empty()) log().warn("settings: {} taken from the previous generation {}", restored, previous.string());
    if (lost.empty()) {
        log().warn("settings file {}: recovered key by key ({} keys), none lost", file_.string(), values_.size());
    } else {
        log().error("settings file {}: recovered key by key ({} keys); lost, as their values do not read: {}",
                    file_.string(), values_.size(), lost);
    }
}

bool SettingsStore::loadPrevious(const fs::path& previous) {
    durable_file::ReadResult older = durable_file::readAll(previous);
    std::string olderWhy;
    if (older.missing) {
        log().error("settings: no previous generation {}; starting with empty settings", previous.string());
    } else if (!older.text) {
        log().error("settings: previous generation {} cannot be read ({}); starting with empty settings",
                    previous.string(), older.error);
    } else if (auto values = settings_format::decode(*older.text, previous.string(), olderWhy)) {
        values_ = std::move(*values);
        log().warn("settings: using the previous generation {} ({} keys)", previous.string(), values_.size());
        return true;
    } else {
        std::string error;
        auto aside = durable_file::setAside(previous, error);
        log().error("settings: previous generation {} is damaged too ({}); kept as {}; starting with empty settings",
                    previous.string(), olderWhy, aside ? aside->string() : "(not set aside: " + error + ")");
    }
    return false;
}

}  // namespace engine
