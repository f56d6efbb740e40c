#pragma once
// Scene 2, 数值华容道: the backgrounds, the stage (title bar, clock, restart
// and sizes buttons), the board parent "GZPanel" with the board templates and
// the digit pictures, the size-choice panel "BtnsPanel" (shown at start) and
// the result panel.
#include "engine/core/world.h"

void BuildSzhrdScene(engine::World& world);
