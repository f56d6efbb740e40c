#pragma once
// Stages for the feedback tests: the real program at the reference size
// (window pixels equal reference pixels) with a scene of the test's own, and
// a bare world with only the tween system for the animation tests.
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "tests/support/test_app.h"

#include <functional>
#include <memory>

namespace feedback_testing {

constexpr int kTestScene = 70;

// Opens the program at 720 × 1280 and switches to a scene built by `build`.
inline std::unique_ptr<testing_support::TestApp> AppWithScene(std::function<void(engine::World&)> build) {
    auto app = std::make_unique<testing_support::TestApp>([](ProgramOptions& o) {
        o.width = 720;
        o.height = 1280;
    });
    app->frames(1);
    app->world().registerScene(kTestScene, std::move(build));
    app->world().loadScene(kTestScene);
    app->frames(2);  // switch at the end of the first, start in the second
    return app;
}

// A world with tweens, stepped by hand.
struct TweenWorld {
    engine::World world;
    TweenWorld() { world.addSystem(std::make_unique<engine::Tweens>()); }
    engine::Tweens& tweens() { return *world.system<engine::Tweens>(); }
    // Runs whole frames of `dt` for `seconds`.
    void run(float seconds, float dt = 0.05f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
            world.step(dt);
            world.endFrame();
        }
    }
};

}  // namespace feedback_testing
