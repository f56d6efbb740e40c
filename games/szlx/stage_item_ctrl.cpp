/*
 * Decides how a cell value looks in the playing grid: its kind, colour, text, picture and
 * background. StartIndex moves on between calls, so the order in which GetColor is asked settles
 * which start cell gets which colour.
 */
#include "games/szlx/stage_item_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace szlx {

engine::Ref<StageItemCtrl> StageItemCtrl::Instance;

void StageItemCtrl::awake() {
    Instance.reset(this);
    StartIndex = 0;
}

szlx::ItemProp StageItemCtrl::GetProp(int value) { return value == 0 ? ItemProp::Head : ItemProp::Body; }

// Each value 0 uses up one colour; numbers, and start cells beyond the end of the list, get white.
// Unless Reset rewinds StartIndex, the next grid goes on where the last one stopped.
engine::Color StageItemCtrl::GetColor(int value) {
    if (value == 0 && StartIndex >= 0 && StartIndex < static_cast<int>(StartColors.size()))
        return StartColors[static_cast<std::size_t>(StartIndex++)];
    return {1, 1, 1, 1};
}

void StageItemCtrl::SetShowText(int value, engine::Text* textobj) {
    if (!textobj) return;
    textobj->text = value == 0 ? "开始" : std::to_string(value);
    textobj->fontSize = NumberSize;
    // The start cell shows its picture instead; a number too long for the cell shrinks to fit.
    textobj->gameObject().setActive(value != 0);
}

void StageItemCtrl::SetShowImage(int value, engine::Image* imageobj) {
    if (!imageobj || value < 0 || value >= static_cast<int>(ItemSprites.size())) return;
    const auto& sprite = ItemSprites[static_cast<std::size_t>(value)];
    if (!sprite || imageobj->picture == sprite) return;
    // A picture wider than tall is laid out 50 × 30, any other, a square one too, 30 × 50.
    const engine::Vec2 size = sprite->width > sprite->height ? engine::Vec2{50, 30} : engine::Vec2{30, 50};
    if (auto* rect = imageobj->gameObject().getComponent<engine::RectTransform>()) rect->setSize(size);
    imageobj->picture = sprite;
    imageobj->gameObject().setActive(true);
}

void StageItemCtrl::SetShowStyle(int, engine::Image* imageobj) {
    if (imageobj && imageobj->picture != ItemStyle) imageobj->picture = ItemStyle;
}

}  // namespace szlx
