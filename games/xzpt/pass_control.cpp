/*
 * Shows the time of a finished stage and forwards the panel's buttons, to GameControl for next,
 * replay and home, and to StageControl when the panel is hidden.
 */
#include "games/xzpt/pass_control.h"

#include "engine/core/game_object.h"
#include "games/xzpt/game_control.h"
#include "games/xzpt/stage_control.h"

namespace XZPT {

engine::Ref<PassControl> PassControl::Instance;

void PassControl::awake() { Instance.reset(this); }

void PassControl::ShowInfo(int time) {
    if (engine::Text* line = UseText.get()) line->text = "用时：" + std::to_string(time) + "秒";
}

void PassControl::ClearInfo() {
    if (engine::Text* line = UseText.get()) line->text.clear();
}

void PassControl::OnNextClick() {
    if (GameControl* game = GameControl::Instance.get()) game->PlayNext();
}

void PassControl::OnReplayClick() {
    if (GameControl* game = GameControl::Instance.get()) game->PlayHandle();
}

void PassControl::OnHideClick() {
    gameObject().setActive(false);
    // With the panel gone, the stage's result button is the way back to it, so it is offered here.
    if (StageControl* stage = StageControl::Instance.get()) stage->OfferResult();
}

void PassControl::OnHomeClick() {
    if (GameControl* game = GameControl::Instance.get()) game->HomeHandle();
}

}  // namespace XZPT
