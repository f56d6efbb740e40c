/*
 * Dresses a chooser button from its level number alone. StateOf weighs the storer's progress
 * against the last existing level, and the number, mark and background setters each ask it afresh,
 * so a button follows new progress only once they are called again.
 */
#include "games/szlx/chose_item_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "games/szlx/game_control.h"
#include "games/szlx/game_storer.h"

namespace szlx {

engine::Ref<ChoseItemCtrl> ChoseItemCtrl::Instance;

play::LevelState ChoseItemCtrl::StateOf(int value) {
    // Before either component has set its Instance the count falls back to 0, meaning nothing
    // passed or no level made.
    const int maxPass = GameStorer::Instance ? GameStorer::Instance->MaxPass : 0;
    const int maxLevel = GameControl::Instance ? GameControl::Instance->MaxLevel : 0;
    return play::StateOfLevel(value, maxPass, maxLevel);
}

void ChoseItemCtrl::SetShowText(int value, engine::Text* textobj) {
    if (!textobj) return;
    textobj->text = std::to_string(value);
    textobj->fontSize = 40;
    textobj->gameObject().setActive(StateOf(value) != play::LevelState::Locked);
}

bool ChoseItemCtrl::IsComing(int value) {
    return GameControl::Instance && value > GameControl::Instance->MaxLevel;
}

void ChoseItemCtrl::SetShowImage(int value, engine::Image* imageobj) {
    if (!imageobj) return;
    const bool locked = StateOf(value) == play::LevelState::Locked;
    const auto& mark = IsComing(value) ? ComingMark : LockMark;
    // With no picture set for the mark, the object is hidden and keeps whatever picture it had.
    imageobj->gameObject().setActive(locked && mark);
    if (!locked || !mark) return;
    imageobj->picture = mark;
    if (auto* rect = imageobj->gameObject().getComponent<engine::RectTransform>())
        rect->setSize({static_cast<float>(mark->width), static_cast<float>(mark->height)});
}

void ChoseItemCtrl::SetShowStyle(int value, engine::Image* imageobj) {
    if (!imageobj || ItemStyles.size() < 3) return;
    const play::LevelState state = StateOf(value);
    std::size_t look = state == play::LevelState::Passed ? 1 : state == play::LevelState::Open ? 0 : 2;
    // With MaxPass 5 and MaxLevel 60, level 5 gets look 1, level 6 look 0, level 7 look 2 and
    // level 61 look 3, or 2 without a fourth style.
    if (look == 2 && IsComing(value) && ItemStyles.size() > 3) look = 3;
    if (imageobj->picture != ItemStyles[look]) imageobj->picture = ItemStyles[look];
}

}  // namespace szlx
