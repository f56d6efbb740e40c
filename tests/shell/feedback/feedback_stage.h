#pragma once
// Stages for the feedback tests: the real program, at the reference size
// (window pixels equal reference pixels) unless a test asks for another
// window, with a scene of the test's own, and
// a bare world with only the tween system for the animation tests.
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "tests/support/test_app.h"

#include <functional>
#include <memory>

namespace feedback_testing {

constexpr int kTestScene = testing_support::TestApp::kOwnScene;

// Opens the program in a window of `width` × `height` (the reference size
// unless given) and switches to a scene built by `build`.
inline std::unique_ptr<testing_support::TestApp> AppWithScene(std::function<void(engine::World&)> build,
                                                              int width = 720, int height = 1280) {
    auto app = std::make_unique<testing_support::TestApp>([=](ProgramOptions& o) {
        o.width = width;
        o.height = height;
    });
    app->openScene(std::move(build));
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
