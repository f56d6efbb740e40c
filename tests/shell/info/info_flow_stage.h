#pragma once
// The start-up of the app information in a world like the program's, for
// flow tests against a loopback server.
#include "engine/core/clock.h"
#include "engine/net/http.h"
#include "engine/res/resources.h"
#include "engine/ui/canvas.h"
#include "shell/core/game_config.h"
#include "shell/info/home_control.h"
#include "shell/info/info_builders.h"
#include "shell/info/info_control.h"
#include "shell/ui/widgets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace info_testing {

using namespace std::chrono_literals;

// A world like the program's: the persistent services (the loader, enabled,
// so it downloads at once), the hub canvas with its controller and the
// overlay's more-games dialog.
class InfoFlow : public ::testing::Test {
protected:
    engine::World world;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::string previousServer = GameConfig::Server();
    engine::GameObject* normal = nullptr;
    engine::GameObject* verify = nullptr;
    engine::GameObject* otherPanel = nullptr;

    void SetUp() override {
        world.setClock(clock);
        clock->setLocal(2020, 6, 13, 9, 0);  // inside the review window
        world.addSystem(std::make_unique<engine::Resources>(PUZZLES_RESOURCE_DIR));
        engine::Http::of(world).timeoutSeconds = 10;
    }
    void TearDown() override { GameConfig::SetServer(previousServer); }

    void Start(const std::string& server) {
        GameConfig::SetServer(server);
        engine::World::Batch batch(world);
        engine::GameObject& root = engine::createCanvas(world, "GameRoot", 50).gameObject();
        BuildInfoControl(world.createObject("Services", &root));
        otherPanel = &widgets::dialog(root, "OtherPanel", {640, 900});
        BuildOtherGamePanel(*otherPanel);
        engine::GameObject& canvas = engine::createCanvas(world, "Canvas", 0).gameObject();
        normal = &widgets::node(canvas, "HubPanel", {0, -40}, {720, 960});
        HomeControl& home = BuildHomeControl(canvas);
        verify = home.VerifyPanel.get();
    }

    // Frames until `done` holds (at most ten seconds of wall time).
    bool RunUntil(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < until) {
            world.step(1.0f / 30);
            world.endFrame();
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    InfoControl& info() { return *InfoControl::Instance; }
};

}  // namespace info_testing
