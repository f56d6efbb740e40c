#pragma once
// The program's scenes and prefabs: every entry of the game registry (scene 0
// is the hub, scene n is game n).
#include "engine/core/world.h"

void RegisterScenes(engine::World& world);
// Prefabs the scenes instantiate by path.
void RegisterPrefabs(engine::World& world);
