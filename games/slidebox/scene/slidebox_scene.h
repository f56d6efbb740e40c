#pragma once
// Scene 9, 方块迷途: the camera, the screens, the board's object builders and
// the container object whose installers assemble the game's services.
#include "engine/core/world.h"

namespace slidebox {

// Half the view height in world units: the board's world is 10 units high
// and 5.625 wide on the 720 × 1280 portrait screen.
inline constexpr float kBoardCameraSize = 5;

void BuildSlideboxScene(engine::World& world);

}  // namespace slidebox
