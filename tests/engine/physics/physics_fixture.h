#pragma once
// A world with tweens and 2D physics in the runtime's order, a frame stepper,
// and a probe that writes the trigger reports its object hears.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace physics_test {

// Writes "enter:<other object>" / "exit:<other object>" into a journal.
class TriggerProbe : public engine::Component {
public:
    explicit TriggerProbe(std::vector<std::string>& journal) : journal_(journal) {}
    void onTriggerEnter(engine::Component& other) override { note("enter:", other); }
    void onTriggerExit(engine::Component& other) override { note("exit:", other); }

private:
    void note(const char* what, engine::Component& other) { journal_.push_back(what + other.gameObject().name()); }
    std::vector<std::string>& journal_;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest()
        : tweens(world.addSystem(std::make_unique<engine::Tweens>())),
          physics(world.addSystem(std::make_unique<engine::Physics2D>())) {}

    // Frames of a power-of-two length, so tweened positions add up exactly.
    static constexpr float kFrame = 1.0f / 32;

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.step(kFrame);
            world.endFrame();
        }
    }

    engine::GameObject& boxAt(const std::string& name, engine::Vec2 at, engine::Vec2 size = {1, 1},
                              engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.createObject(name, parent);
        o.setLocalPosition({at.x, at.y, 0});
        o.addComponent<engine::BoxCollider2D>().size = size;
        return o;
    }
    engine::GameObject& circleAt(const std::string& name, engine::Vec2 at, float radius) {
        engine::GameObject& o = world.createObject(name);
        o.setLocalPosition({at.x, at.y, 0});
        o.addComponent<engine::CircleCollider2D>().radius = radius;
        return o;
    }

    std::vector<std::string> journal;  // outlives the world, whose teardown may still report
    engine::World world;
    engine::Tweens& tweens;
    engine::Physics2D& physics;
};

}  // namespace physics_test
