#pragma once
// A world with the Tweens system and a frame stepper for the tween tests.
#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tween_test {

// A component with a colour, as sprites and UI graphics have.
class Tinted : public engine::Component, public engine::Colored {
public:
    engine::Color color() const override { return color_; }
    void setColor(engine::Color c) override { color_ = c; }

private:
    engine::Color color_{1, 1, 1, 1};
};

// A component without one.
class Plain : public engine::Component {};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() : tweens(world.addSystem(std::make_unique<engine::Tweens>())) {}

    // Frames of a power-of-two length, so elapsed time adds up exactly.
    static constexpr float kFrame = 0.125f;

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            world.step(dt);
            world.endFrame();
        }
    }

    engine::GameObject& object(const std::string& name = "Obj") { return world.createObject(name); }

    engine::World world;
    engine::Tweens& tweens;
    std::vector<std::string> journal;
};

inline void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tween_test
