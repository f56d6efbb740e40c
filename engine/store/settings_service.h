#pragma once
// Makes the program's one settings store reachable from every component
// through world().system<SettingsService>().
#include "engine/core/world.h"
#include "engine/store/settings_store.h"

namespace engine {

class SettingsService : public System {
public:
    explicit SettingsService(SettingsStore store) : store_(std::move(store)) {}
    SettingsStore& store() { return store_; }

private:
    SettingsStore store_;
};

}  // namespace engine
