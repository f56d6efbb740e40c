#pragma once
// Scene 5, 旋转拼图: the mode list, the stage with its three board screens,
// and the pass panel.
#include "engine/core/world.h"

void BuildXzptScene(engine::World& world);
