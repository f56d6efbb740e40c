/*
 * Installs each entry of the game registry into the world, in order.
 */
#include "app/scenes.h"

#include "app/game_registry.h"

void RegisterScenes(engine::World& world) {
    for (const GameEntry& entry : GameRegistry()) InstallGame(world, entry);
}

void RegisterPrefabs(engine::World&) {}
