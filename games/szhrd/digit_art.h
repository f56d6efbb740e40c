#pragma once
// The digit pictures 0 … 9 under "IMGS", drawn in code: seven rounded
// segments, white (the tile tints them).
#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"

#include <memory>

namespace szhrd {

std::shared_ptr<const engine::ImageData> DigitPicture(int digit);
// "IMGS" under `parent`, hidden, its children "0" … "9" carrying the pictures.
engine::GameObject& BuildDigitPictures(engine::GameObject& parent);

}  // namespace szhrd
