#pragma once
// The level list's three button pictures, drawn in code: a passed stage is a
// green tile, the next to play a blue one (their numbers are labels on top),
// a locked one a pale tile with a padlock.
#include "engine/render/draw_list.h"

#include <memory>

namespace yxmp {

std::shared_ptr<const engine::ImageData> PassedStageImage();
std::shared_ptr<const engine::ImageData> NextStageImage();
std::shared_ptr<const engine::ImageData> LockedStageImage();

}  // namespace yxmp
