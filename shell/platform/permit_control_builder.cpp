/*
 * The build's platform decides at compile time whether the object is created, so callers must
 * allow for null.
 */
#include "shell/platform/permit_control_builder.h"

#include "shell/platform/permit_control.h"
#include "shell/platform/platform_tool.h"

PermitControl* BuildPermitControl(engine::World& world) {
    if constexpr (!PlatformTool::IsAndroidNoE) return nullptr;
    return &world.createObject("PermitControl").addComponent<PermitControl>();
}
