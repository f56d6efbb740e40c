#include "app/scenes.h"

#include "games/hbdd/hbdd_scene.h"
#include "games/slidebox/scene/slidebox_scene.h"
#include "shell/hub/hub_scene.h"

void RegisterScenes(engine::World& world) {
    world.registerScene(0, BuildHubScene);
    world.registerScene(9, slidebox::BuildSlideboxScene);
    world.registerScene(6, BuildHbddScene);
    // Each game scene is registered here as its game lands; until then the
    // game's number shows a plain scene with its name and a home button.
    for (int n = 1; n <= 9; ++n) {
        if (world.hasScene(n)) continue;
        auto game = GameNameFromNumber(n);
        world.registerScene(n, [game](engine::World& w) { BuildPlaceholderGameScene(w, game); });
    }
}

void RegisterPrefabs(engine::World&) {}
