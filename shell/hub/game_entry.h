#pragma once
// What the hub knows of a game: its number, the builder of its scene and the
// reset its launch runs. Each game's folder exposes its entry
// (games/<name>/<name>_game.h); the app's game registry lists the entries and
// installs them, so the hub itself names no game.
#include "engine/core/world.h"
#include "shell/core/game_data.h"

// A game's own launch step (clearing play state that outlives scene loads),
// run by SceneLoad::Launch right after the game id is set.
using LaunchReset = void (*)();

struct GameEntry {
    GameData::GameName game;
    engine::World::SceneBuilder buildScene;
    LaunchReset launchReset = nullptr;
};

// Registers the entry's scene with `world` (scene n for game n) and its launch
// reset with the hub (none when the entry has none).
void InstallGame(engine::World& world, const GameEntry& entry);

// The launch reset installed for `game`, or null.
LaunchReset LaunchResetOf(GameData::GameName game);
