#pragma once
// Where an object is on screen: UI objects through their canvas, world
// objects through the main camera. Used by scripts and tests to tap things.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <optional>

namespace engine {

class World;

// The object's rectangle in window pixels (UI objects only).
std::optional<Rect> uiScreenRect(World& world, const Rect& viewport, const GameObject& object);
// The centre of the object in window pixels; nullopt when it is not shown.
std::optional<Vec2> screenCenterOf(World& world, const Rect& viewport, const GameObject& object);

}  // namespace engine
