#pragma once
// A bare world for the app-information tests: an InfoControl that is
// published but never downloads on its own (its component is disabled),
// the shipped resources, and a clock the test sets.
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "shell/info/info_control.h"

#include <memory>

namespace info_testing {

struct InfoWorld {
    engine::World world;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    InfoControl* info = nullptr;

    InfoWorld() {
        world.setClock(clock);
        world.addSystem(std::make_unique<engine::Resources>(PUZZLES_RESOURCE_DIR));
        world.random().reseed(20200611);
        engine::GameObject& services = world.createObject("Services");
        engine::World::Batch batch(world);
        info = &services.addComponent<InfoControl>();
        info->setEnabled(false);  // awake publishes Instance; no onEnable, so no download
    }
};

}  // namespace info_testing
