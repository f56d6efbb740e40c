#pragma once
// Scene 7, 黑白无双: the block in a 3D view, the layer column with a flat
// map per layer, the click panel of the chosen layer, the hint strip, the
// pass panel, the level chooser and, when the program runs with an
// authoring root, the level-making tool.
#include "engine/core/world.h"

void BuildHbwsScene(engine::World& world);
