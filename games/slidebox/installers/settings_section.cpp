/*
 * Gives checked, logged access to a JSON settings file. Load or FromText makes the top section,
 * Section, Array and Element go deeper, and the Read overloads copy one member into a variable.
 * Throughout, a missing or unsuitable member leaves the caller's value untouched, so callers put
 * the default there first. Each section carries its place in the file for messages, and a flag
 * that keeps a section which failed to load from logging each of its members again.
 */
#include "games/slidebox/installers/settings_section.h"

#include "engine/core/log.h"
#include "engine/res/resources.h"

#include <algorithm>
#include <optional>

namespace slidebox {

using nlohmann::json;

SettingsSection SettingsSection::Load(const engine::Resources* resources, const std::string& path) {
    // Null resources are treated like a missing file.
    std::optional<std::string> text = resources ? resources->loadText(path) : std::nullopt;
    if (!text) {
        engine::log().error("settings file '{}' was not found; its records keep their built-in defaults", path);
        return SettingsSection(json::object(), path, false);
    }
    return FromText(*text, path);
}

SettingsSection SettingsSection::FromText(const std::string& text, const std::string& path) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value,
    // tested below.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log().error("settings file '{}' is not a JSON object; its records keep their built-in defaults",
                            path);
        return SettingsSection(json::object(), path, false);
    }
    return SettingsSection(std::move(doc), path, true);
}

std::string SettingsSection::at(const char* key) const {
    // The first key follows the path after a colon, later ones after a dot:
    // "Settings/GameSettings: squareManager", then "Settings/GameSettings:
    // squareManager.timeMove".
    return std::string(where_).append(where_.find(':') == std::string::npos ? ": " : ".").append(key);
}

const json* SettingsSection::member(const char* key) const {
    auto it = object_.find(key);
    if (it == object_.end()) {
        if (loaded_) engine::log().warn("settings {} is missing; the default is kept", at(key));
        return nullptr;
    }
    // Points into this section's own object, so it must not be used after the section is gone.
    return &*it;
}

void SettingsSection::wrong(const char* key, const char* expected) const {
    engine::log().error("settings {} should be {}; the default is kept", at(key), expected);
}

void SettingsSection::ReportUnknownMembers(const std::vector<const char*>& known) const {
    // Looks only at this level; a nested section has to be checked by its own call.
    if (!loaded_) return;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            engine::log().warn("settings {} is not a setting of the game; it is ignored", at(it.key().c_str()));
}

SettingsSection SettingsSection::Section(const char* key) const {
    const json* m = member(key);
    if (m && !m->is_object()) wrong(key, "an object");
    const bool usable = m && m->is_object();
    // The child gets a copy, so it may outlive its parent. It counts as loaded only if the parent
    // does, which keeps everything below a missing section quiet.
    return SettingsSection(usable ? *m : json::object(), at(key), loaded_ && usable);
}

const json* SettingsSection::Array(const char* key) const {
    const json* m = member(key);
    if (m && !m->is_array()) {
        wrong(key, "an array");
        return nullptr;
    }
    return m;
}

SettingsSection SettingsSection::Element(const json& element, std::size_t index, const char* arrayKey) const {
    // The position in the list is part of the place, as in "achievements[2]", counted from 0.
    std::string where = at(arrayKey).append("[").append(std::to_string(index)).append("]");
    if (!element.is_object()) {
        engine::log().error("settings {} should be an object; it is skipped", where);
        return SettingsSection(json::object(), where, false);
    }
    return SettingsSection(element, where, loaded_);
}

void SettingsSection::Read(const char* key, float& out, float min, float max) const {
    const json* m = member(key);
    if (!m) return;
    if (!m->is_number()) return wrong(key, "a number");
    // Converted before the comparison so that value and limits are rounded alike: 0.01 in the file
    // passes a lower limit of 0.01. Whole numbers are accepted too.
    const float v = m->get<float>();
    if (v < min || v > max) return wrong(key, std::string("within ").append(std::to_string(min)).append(" .. ")
                                                  .append(std::to_string(max)).c_str());
    out = v;
}

void SettingsSection::Read(const char* key, std::int32_t& out, std::int32_t min, std::int32_t max) const {
    const json* m = member(key);
    if (!m) return;
    // A number written with a fraction is refused even if it is whole, such as 12.0.
    if (!m->is_number_integer()) return wrong(key, "a whole number");
    // Read in 64 bits so that 3000000000 is seen as too large and does not wrap to a negative
    // number.
    const std::int64_t v = m->get<std::int64_t>();
    if (v < min || v > max) return wrong(key, std::string("within ").append(std::to_string(min)).append(" .. ")
                                                  .append(std::to_string(max)).c_str());
    out = static_cast<std::int32_t>(v);
}

void SettingsSection::Read(const char* key, bool& out) const {
    const json* m = member(key);
    if (!m) return;
    if (!m->is_boolean()) return wrong(key, "true or false");
    out = m->get<bool>();
}

void SettingsSection::Read(const char* key, std::string& out) const {
    const json* m = member(key);
    if (!m) return;
    if (!m->is_string()) return wrong(key, "a text");
    out = m->get<std::string>();
}

void SettingsSection::Read(const char* key, engine::Color& out) const {
    const json* m = member(key);
    if (!m) return;
    // False means not a number or outside 0 .. 1. The fallback matters only for "a", which may be
    // absent and is then 1; the other three are required below.
    auto channel = [&](const char* name, float fallback, float& value) {
        auto it = m->find(name);
        if (it == m->end()) {
            value = fallback;
            return true;
        }
        if (!it->is_number()) return false;
        value = it->get<float>();
        return value >= 0 && value <= 1;
    };
    // Collected in a local colour, so that a good "r" followed by a bad "b" does not leave `out`
    // half changed.
    engine::Color c;
    if (!m->is_object() || !m->contains("r") || !m->contains("g") || !m->contains("b") ||
        !channel("r", 0, c.r) || !channel("g", 0, c.g) || !channel("b", 0, c.b) || !channel("a", 1, c.a))
        return wrong(key, "a colour {\"r\", \"g\", \"b\", \"a\"} with channels 0 .. 1");
    out = c;
}

void SettingsSection::Read(const char* key, engine::Vec2& out) const {
    const json* m = member(key);
    if (!m) return;
    // The presence checks must come first, because indexing a constant JSON object with a missing
    // key is undefined.
    if (!m->is_object() || !m->contains("x") || !m->contains("y") || !(*m)["x"].is_number() ||
        !(*m)["y"].is_number())
        return wrong(key, "a pair {\"x\", \"y\"} of numbers");
    out = {(*m)["x"].get<float>(), (*m)["y"].get<float>()};
}

}  // namespace slidebox
