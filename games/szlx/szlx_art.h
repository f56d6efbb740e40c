#pragma once
// 数字连线's drawn art: the start colours, the cell background, the number
// pictures, the chooser's three button looks and the guide's hand. Each is
// painted once per run and shared.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <memory>
#include <vector>

namespace szlx {

using Picture = std::shared_ptr<const engine::ImageData>;

// The highest number with a picture.
inline constexpr int kHighestPictured = 255;

// Eight colours, clearly apart, light enough for the dark numbers on them.
const std::vector<engine::Color>& StartColors();
// The background of every playing and editor cell: a white rounded tile
// (tinted with the cell's colour).
Picture ItemStyle();
// Index 0: the start picture; 1..kHighestPictured: the numbers. A one-digit
// number is taller than wide, longer numbers and the start picture wider
// than tall (the cell sizes them 30 × 50 or 50 × 30 by that).
const std::vector<Picture>& ItemSprites();
// The chooser's looks: [0] the next open level, [1] a passed level, [2] a locked one.
const std::vector<Picture>& ChoseStyles();
// The guide's hand: a fingertip with a ring.
Picture GuideHand();

}  // namespace szlx
