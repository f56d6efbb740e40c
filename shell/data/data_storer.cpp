/*
 * Saves and loads one game's values under prefixed keys in the settings store of the component's
 * world. Saves write and flush, or do nothing but log when the world has no settings service;
 * loads then give the default.
 */
#include "shell/data/data_storer.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"

engine::SettingsStore* DataStorer::store(const char* operation) const {
    if (auto* settings = world().system<engine::SettingsService>()) return &settings->store();
    engine::log().error("DataStorer({}).{}: no settings store; the value is not kept", GameName, operation);
    return nullptr;
}

// Without a separator, prefix "A" with key "B1" and prefix "AB" with key "1" both give "AB1".
std::string DataStorer::Key(const std::string& key) const { return GameName + key; }

void DataStorer::Save(const std::string& key, int value) {
    if (auto* s = store("Save")) {
        s->setInt(Key(key), value);
        s->flush();
    }
}

// A double argument matches int and float equally well and does not compile, so pass 0.5f, not
// 0.5.
void DataStorer::Save(const std::string& key, float value) {
    if (auto* s = store("Save")) {
        s->setFloat(Key(key), value);
        s->flush();
    }
}

void DataStorer::Save(const std::string& key, const std::string& value) {
    if (auto* s = store("Save")) {
        s->setString(Key(key), value);
        s->flush();
    }
}

void DataStorer::Load(const std::string& key, int& value, int dvalue) const {
    auto* s = store("Load");
    // The target is assigned in either case, so whatever it held before the call is lost.
    value = s ? s->getInt(Key(key), dvalue) : dvalue;
}

void DataStorer::Load(const std::string& key, float& value, float dvalue) const {
    auto* s = store("Load");
    value = s ? s->getFloat(Key(key), dvalue) : dvalue;
}

void DataStorer::Load(const std::string& key, std::string& value, const std::string& dvalue) const {
    auto* s = store("Load");
    value = s ? s->getString(Key(key), dvalue) : dvalue;
}
