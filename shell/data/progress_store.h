#pragma once
// The settings store that the static progress operations (DataSave) write to.
//
// DataSave has no component to reach the world through, so the store is
// bound explicitly: the program adds a ProgressStoreBinding to its world right
// after the settings service, which ties the binding's life to the world's and
// so it can never point at a store that is gone. A test binds a store of its
// own with a local ProgressStoreBinding. Bindings may overlap (two programs
// alive in one test process): the latest live one is used, and ending any
// binding leaves the others intact. Main thread only.
#include "engine/core/world.h"
#include "engine/store/settings_store.h"

class ProgressStoreBinding : public engine::System {
public:
    explicit ProgressStoreBinding(engine::SettingsStore& store);
    ~ProgressStoreBinding() override;
    ProgressStoreBinding(const ProgressStoreBinding&) = delete;
    ProgressStoreBinding& operator=(const ProgressStoreBinding&) = delete;

    // The store of the latest live binding; null when none is bound.
    static engine::SettingsStore* current();

private:
    engine::SettingsStore& store_;
};
