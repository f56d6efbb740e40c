#pragma once
// The chooser's three button pictures, drawn in code: a passed level is a
// tile of the game's colour, the next open one a tile of the accent colour
// (both carry their number as a label), a locked one a pale tile with a
// padlock.
#include "engine/render/draw_list.h"

#include <memory>

namespace hbws {

std::shared_ptr<const engine::ImageData> PassedLevelImage();
std::shared_ptr<const engine::ImageData> OpenLevelImage();
std::shared_ptr<const engine::ImageData> LockedLevelImage();

}  // namespace hbws
