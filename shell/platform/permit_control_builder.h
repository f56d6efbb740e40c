#pragma once
// Places the permission chain in a scene: a root object "PermitControl" in
// builds for Android devices, nothing in any other build.
#include "engine/core/world.h"

class PermitControl;

// Returns the component, or null when the build places none.
PermitControl* BuildPermitControl(engine::World& world);
