/*
 * Draws the chooser's buttons from the player's progress. The text and the background each ask
 * StateOf, which reads GameStorer and GameControl at that moment, so the two agree and
 * initialising a button again is enough to refresh it.
 */
#include "games/szlx/chose_item_ctrl.h"

#include "engine/core/game_object.h"
#include "games/szlx/game_control.h"
#include "games/szlx/game_storer.h"

namespace szlx {

engine::Ref<ChoseItemCtrl> ChoseItemCtrl::Instance;

play::LevelState ChoseItemCtrl::StateOf(int value) {
    // A missing storer or controller counts as 0 rather than stopping the drawing.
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

void ChoseItemCtrl::SetShowImage(int, engine::Image* imageobj) {
    if (imageobj) imageobj->gameObject().setActive(false);
}

void ChoseItemCtrl::SetShowStyle(int value, engine::Image* imageobj) {
    // All three pictures must be present, since look can be any index from 0 to 2.
    if (!imageobj || ItemStyles.size() < 3) return;
    const play::LevelState state = StateOf(value);
    const std::size_t look = state == play::LevelState::Passed ? 1 : state == play::LevelState::Open ? 0 : 2;
    if (imageobj->picture != ItemStyles[look]) imageobj->picture = ItemStyles[look];
}

}  // namespace szlx
