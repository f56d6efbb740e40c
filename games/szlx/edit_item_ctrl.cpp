/*
 * Presents editor cells by their value alone, without regard to progress, so every number stays
 * visible.
 */
#include "games/szlx/edit_item_ctrl.h"

#include "engine/core/game_object.h"

namespace szlx {

engine::Ref<EditItemCtrl> EditItemCtrl::Instance;

void EditItemCtrl::SetShowText(int value, engine::Text* textobj) {
    if (!textobj) return;
    // Value 0 is the head of the line, so it shows the word for start instead of a digit.
    textobj->text = value == 0 ? "开始" : std::to_string(value);
    textobj->fontSize = 25;
    textobj->gameObject().setActive(true);
}

void EditItemCtrl::SetShowImage(int, engine::Image* imageobj) {
    if (imageobj) imageobj->gameObject().setActive(false);
}

void EditItemCtrl::SetShowStyle(int, engine::Image* imageobj) {
    if (imageobj) imageobj->picture = ItemStyle;
}

}  // namespace szlx
