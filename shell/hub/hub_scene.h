#pragma once
// The hub's scene (scene 0) and what every scene of the shell shares.
#include "engine/core/world.h"
#include "shell/core/game_data.h"

void BuildHubScene(engine::World& world);

// The object name of the game's card on the hub ("NWBT" for 女娲补天, …,
// "OtherGame" for 更多游戏); null for a game without a card.
const char* CardName(GameData::GameName game);

// The persistent root with the app-wide services and the overlay canvas.
// Built by the hub scene; a second copy removes itself.
void BuildPersistentRoot(engine::World& world);

// The camera every 2D scene starts with.
void BuildMainCamera(engine::World& world);
