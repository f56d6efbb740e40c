#pragma once
// The colours the level editor gives the two teleport pairs; a teleport whose
// level colour is one of the normal colours takes that scheme.
#include "engine/core/math.h"

namespace slidebox {

struct EditorSettings {
    engine::Color NormalTeleport1{1, 1, 1, 1};
    engine::Color PressedTeleport1{1, 1, 1, 1};
    engine::Color NormalTeleport2{1, 1, 1, 1};
    engine::Color PressedTeleport2{1, 1, 1, 1};
};

}  // namespace slidebox
