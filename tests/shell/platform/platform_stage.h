#pragma once
// Stage for the platform tests: a bare world with the Android activity
// stand-in, stepped by hand, and a capture of the engine log.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/android_activity.h"
#include "shell/platform/permit_control.h"

#include "tests/support/log_capture.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform_testing {

struct ActivityWorld {
    engine::World world;
    platform::AndroidActivity& activity;

    ActivityWorld() : activity(world.addSystem(std::make_unique<platform::AndroidActivity>(world))) {}

    // A new object with a PermitControl, created as a scene builder would.
    PermitControl& placePermitControl(const std::string& name = "PermitControl") {
        engine::World::Batch batch(world);
        return world.createObject(name).addComponent<PermitControl>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.step(1.0f / 30);
            world.endFrame();
        }
    }

    // The requests sent so far: permission and request id.
    std::vector<std::pair<std::string, int>> requests() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& c : activity.callsOf("requestExternalStorage")) out.emplace_back(c.args[0], std::stoi(c.args[1]));
        return out;
    }
};

using testing_support::LogCapture;

}  // namespace platform_testing
