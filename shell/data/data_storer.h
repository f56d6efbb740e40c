#pragma once
// DataStorer: a game's own values in the settings store, every key prefixed
// with the game's name (set per game in its scene; prefixes must differ
// between games, since several games use the same key words). Each game
// derives its storer from this one. Every save is flushed at once; a value
// stored under another type, or a missing one, loads as the default.
#include "engine/core/component.h"

#include <string>

namespace engine { class SettingsStore; }

class DataStorer : public engine::Component {
public:
    std::string typeName() const override { return "DataStorer"; }

    std::string GameName;  // key prefix

    // GameName + key, with nothing in between.
    std::string Key(const std::string& key) const;

    void Save(const std::string& key, int value);
    void Save(const std::string& key, float value);
    void Save(const std::string& key, const std::string& value);

    void Load(const std::string& key, int& value, int dvalue) const;
    void Load(const std::string& key, float& value, float dvalue) const;
    void Load(const std::string& key, std::string& value, const std::string& dvalue) const;

private:
    engine::SettingsStore* store(const char* operation) const;
};
