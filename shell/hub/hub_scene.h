#pragma once
// Scene builders of the shell: the hub (scene 0), and the plain scene shown
// for a game whose own scene is not registered.
#include "engine/core/world.h"
#include "shell/core/game_data.h"

void BuildHubScene(engine::World& world);

// The object name of the game's card on the hub ("NWBT" for 女娲补天, …,
// "OtherGame" for 更多游戏); null for a game without a card.
const char* CardName(GameData::GameName game);
void BuildPlaceholderGameScene(engine::World& world, GameData::GameName game);

// The persistent root with the app-wide services and the overlay canvas.
// Built by the hub scene; a second copy removes itself.
void BuildPersistentRoot(engine::World& world);

// The camera every 2D scene starts with.
void BuildMainCamera(engine::World& world);
