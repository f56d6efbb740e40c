#pragma once
// The live scene tree as JSON: every object's path, name, active flags,
// components, texts, colours and positions (and its screen rectangle when it
// is a UI object), scene roots first, then the persistent ones.
#include "engine/core/world.h"

#include <nlohmann/json.hpp>

nlohmann::json DumpScene(engine::World& world, const engine::Rect& viewport);
