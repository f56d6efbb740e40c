#pragma once
// The chooser's two button pictures, drawn in code: an open level is a
// filled tile of the game's colour (its number is a label on top), a locked
// one a pale tile with a padlock.
#include "engine/render/draw_list.h"

#include <memory>

namespace hbdd {

std::shared_ptr<const engine::ImageData> OpenLevelImage();
std::shared_ptr<const engine::ImageData> LockedLevelImage();

}  // namespace hbdd
