#pragma once
// Scene 1, 女娲补天.
#include "engine/core/world.h"

void BuildNwbtScene(engine::World& world);
