/*
 * Keeps a cell's number, link state and colours, and passes its looks on to the presenter and the
 * background image. ItemCtrl must be bound before Init, which asks it for kind, text, picture and
 * style. StageControl calls Link when a line takes the cell and Reset when the line gives it up.
 */
#include "games/szlx/item_data.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace szlx {

engine::Image* ItemData::Background() const { return gameObject().getComponent<engine::Image>(); }

void ItemData::Init(int index, int value) {
    szlx::ItemCtrl* ctrl = ItemCtrl.get();
    Init(index, value, ctrl ? ctrl->GetColor(value) : engine::Color{1, 1, 1, 1});
}

void ItemData::Init(int index, int value, engine::Color color) {
    ItemIndex = index;
    ItemValue = value;
    InitColor = color;
    CurColor = color;
    gameObject().setName("Item" + std::to_string(index));
    ItemState = szlx::ItemState::Unlink;
    if (szlx::ItemCtrl* ctrl = ItemCtrl.get()) {
        ItemProp = ctrl->GetProp(value);
        ctrl->SetShowText(value, ItemShow.get());
        ctrl->SetShowImage(value, ItemImage.get());
        ctrl->SetShowStyle(value, Background());
    } else {
        engine::log().warn("数字连线: cell {} has no presenter", index);
    }
    // Painted after SetShowStyle, which is handed the same image, so the colour passed in is the
    // one that stays.
    if (engine::Image* image = Background()) image->setColor(color);
}

// Reuses the stored InitColor instead of asking GetColor again, so the cell gets its own colour
// back. A number changed by SetValue is kept.
void ItemData::Reset() { Init(ItemIndex, ItemValue, InitColor); }

void ItemData::Link(engine::Color color) {
    CurColor = color;
    ItemState = szlx::ItemState::Linked;
    if (engine::Image* image = Background()) image->setColor(color);
}

void ItemData::SetValue(int value) {
    ItemValue = value;
    if (szlx::ItemCtrl* ctrl = ItemCtrl.get()) {
        ItemProp = ctrl->GetProp(value);
        ctrl->SetShowText(value, ItemShow.get());
        ctrl->SetShowImage(value, ItemImage.get());
    }
}

// Touches the picture only: CurColor, from which a growing line takes its colour, stays as it was.
void ItemData::SetColor(engine::Color color) {
    engine::Image* image = Background();
    if (image && !(image->color() == color)) image->setColor(color);
}

}  // namespace szlx
