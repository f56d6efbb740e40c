#pragma once
// Scene 4, 摸黑校位: the mode menu, the running time, the board (one of the
// templates map4, map6, map8 under mapParent), the practice strip, the
// blind-push panel and the result panel.
#include "engine/core/world.h"

void BuildMhxwScene(engine::World& world);
