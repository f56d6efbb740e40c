#pragma once
// A section of a settings file: a JSON object whose members overwrite the
// fields of a settings record. A field whose member is missing, of the wrong
// type or out of range keeps its default, with a clear log line; a missing
// or broken file reads as an empty section (one error), so every record
// falls back to its defaults and nothing fails.
#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine { class Resources; }

namespace slidebox {

class SettingsSection {
public:
    // The whole file at `path` (resources' text, ".json" found by the resources).
    static SettingsSection Load(const engine::Resources* resources, const std::string& path);
    static SettingsSection FromText(const std::string& text, const std::string& path);

    // Whether the file was read; fields of a file that was not are left quietly at their defaults.
    bool loaded() const { return loaded_; }
    // A nested object; an empty section (logged) when missing or not an object.
    SettingsSection Section(const char* key) const;
    // An array member, or null (logged) when missing or not an array.
    const nlohmann::json* Array(const char* key) const;
    // A section over one element of an array returned by Array.
    SettingsSection Element(const nlohmann::json& element, std::size_t index, const char* arrayKey) const;

    void Read(const char* key, float& out, float min = -std::numeric_limits<float>::max(),
              float max = std::numeric_limits<float>::max()) const;
    void Read(const char* key, std::int32_t& out, std::int32_t min = std::numeric_limits<std::int32_t>::min(),
              std::int32_t max = std::numeric_limits<std::int32_t>::max()) const;
    void Read(const char* key, bool& out) const;
    void Read(const char* key, std::string& out) const;
    // {"r", "g", "b", "a"}, each 0..1; a missing "a" reads as 1.
    void Read(const char* key, engine::Color& out) const;
    // {"x", "y"}
    void Read(const char* key, engine::Vec2& out) const;

    // Logs every member of this section whose key is not in `known` (once per
    // member): a setting the game does not have, most likely misspelt.
    void ReportUnknownMembers(const std::vector<const char*>& known) const;

    const std::string& where() const { return where_; }

private:
    SettingsSection(nlohmann::json object, std::string where, bool loaded)
        : object_(std::move(object)), where_(std::move(where)), loaded_(loaded) {}
    const nlohmann::json* member(const char* key) const;
    void wrong(const char* key, const char* expected) const;
    std::string at(const char* key) const;

    nlohmann::json object_;
    std::string where_;  // "Settings/GameSettings: squareManager", for messages
    bool loaded_;
};

// A settings installer filled from its file: `Installer::Read(section)` over its defaults.
template <class Installer>
std::unique_ptr<Installer> LoadSettingsInstaller(const engine::Resources* resources, const std::string& path) {
    auto installer = std::make_unique<Installer>();
    installer->Read(SettingsSection::Load(resources, path));
    return installer;
}

}  // namespace slidebox
