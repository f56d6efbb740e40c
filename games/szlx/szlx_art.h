#pragma once
// 数字连线's drawn art: the start colours, the cell background, the start
// picture, the chooser's button looks, its padlock and "more to come" marks,
// and the guide's hand. Each is painted once per run and shared. Numbers are
// text (StageItemCtrl), not pictures.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <memory>
#include <vector>

namespace szlx {

using Picture = std::shared_ptr<const engine::ImageData>;

// Eight colours, clearly apart, light enough for the dark numbers on them.
const std::vector<engine::Color>& StartColors();
// The background of every playing and editor cell: a white rounded tile
// (tinted with the cell's colour).
Picture ItemStyle();
// Index 0: the start picture, wider than tall (the cell sizes it 50 × 30).
const std::vector<Picture>& ItemSprites();
// The chooser's looks: [0] the next open level, [1] a passed level, [2] a
// locked one, [3] one still to come (beyond the last level).
const std::vector<Picture>& ChoseStyles();
// A locked level's padlock (64 × 72) and a coming level's three dots (72 × 24).
Picture Padlock();
Picture ComingDots();
// The guide's hand: a fingertip with a ring.
Picture GuideHand();

}  // namespace szlx
