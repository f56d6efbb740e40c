#pragma once
// Copies a template object: its name, layer, local transform, children (with
// their active flags) and the components the board's templates are made of
// (sprites, box meshes, 2D colliders, teleport behaviour, square collision
// detector). A component of any other type is left out and logged. The copy
// is a root of the current scene and inactive, so its components first run
// when it is activated.
#include "engine/core/game_object.h"

#include <string>

namespace slidebox {

engine::GameObject& CloneObject(const engine::GameObject& source, const std::string& name);

}  // namespace slidebox
