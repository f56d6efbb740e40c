#pragma once
// Scene 6, 黑白迭代: the stage with the target and play boards, the hint and
// pass panels, the level chooser, the all-passed panel and, when the program
// runs with an authoring root, the level creation tool.
#include "engine/core/world.h"

void BuildHbddScene(engine::World& world);
