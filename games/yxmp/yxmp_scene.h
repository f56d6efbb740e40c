#pragma once
// Scene 3, 异行谜盘: the stage screen with its board, the level list, the
// pass panel and, when the program runs with an authoring root, the stage
// editor.
#include "engine/core/world.h"

void BuildYxmpScene(engine::World& world);
