#pragma once
// Stages for the progress and timer tests: a settings store backed by a file
// in a fresh folder (so a test can see what has really been flushed, by
// reading the file into a second store), bound for the static progress
// operations and served to components of a bare world stepped by hand.
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "engine/store/settings_store.h"
#include "shell/core/game_data.h"
#include "shell/data/progress_store.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <memory>

namespace progress_testing {

class ProgressStage : public ::testing::Test {
protected:
    ProgressStage() {
        world.addSystem(std::make_unique<engine::SettingsService>(engine::SettingsStore(file())));
        world.addSystem(std::make_unique<ProgressStoreBinding>(store()));
    }
    ~ProgressStage() override { GameData::dicGame = GameData::GameName::主页面; }

    std::filesystem::path file() const { return dir.path() / "settings.json"; }
    engine::SettingsStore& store() { return world.system<engine::SettingsService>()->store(); }
    // What a program started now would read: the file as last flushed.
    engine::SettingsStore onDisk() const { return engine::SettingsStore(file()); }

    // One frame of `dt` seconds.
    void frame(float dt) {
        world.step(dt);
        world.endFrame();
    }

    testing_support::TempDir dir;
    engine::World world;
};

}  // namespace progress_testing
