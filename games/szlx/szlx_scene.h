#pragma once
// Scene 8, 数字连线: the stage with its grid, the level chooser, the pass
// panel and the stage editor (its buttons only with an authoring root).
#include "engine/core/world.h"

void BuildSzlxScene(engine::World& world);
