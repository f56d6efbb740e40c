#pragma once
// A bare world with the HTTP client and one owner component, stepped frame
// by frame until a condition holds (or a wall-clock limit passes).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/net/http.h"

#include <chrono>
#include <thread>

namespace net_testing {

struct Owner : engine::Component {};

class NetWorld {
public:
    NetWorld() : holder_(world.createObject("Holder")), owner(holder_.addComponent<Owner>()), http(engine::Http::of(world)) {}

    // One frame, with a short sleep so the peer thread gets to answer.
    void frame() {
        world.step(1.0f / 30);
        world.endFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    template <class Condition>
    bool frameUntil(Condition done, double limitSeconds = 3) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void destroyOwner() { world.destroy(holder_); }

    engine::World world;

private:
    engine::GameObject& holder_;

public:
    Owner& owner;
    engine::Http& http;
};

}  // namespace net_testing
