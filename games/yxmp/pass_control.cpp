/*
 * Turns the presses on the pass panel into GameControl calls and writes the time line; closing the
 * panel hands over to StageControl.
 */
#include "games/yxmp/pass_control.h"

#include "engine/core/game_object.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/stage_control.h"
#include "shell/feedback/not_panel_anima.h"

namespace yxmp {

engine::Ref<PassControl> PassControl::Instance;

void PassControl::awake() { Instance.reset(this); }

void PassControl::OnNextClick() {
    GameControl* game = GameControl::Instance.get();
    if (!game) return;
    // With MaxLevel at 60, stage 59 still leads on to the next one, while stage 60 only brings the
    // notice.
    if (game->NowLevel < game->MaxLevel) game->PlayNext();
    else NotPanelAnima::Show(GameControl::kComingSoon);
}

void PassControl::OnReplayClick() {
    if (GameControl* game = GameControl::Instance.get()) game->PlayHandle();
}

void PassControl::OnHomeClick() {
    if (GameControl* game = GameControl::Instance.get()) game->HomeHandle();
}

// Only the overlay goes away; StageControl then shows the button that reopens it, provided the
// board is passed.
void PassControl::OnHideClick() {
    gameObject().setActive(false);
    if (StageControl* stage = StageControl::Instance.get()) stage->OfferResult();
}

void PassControl::ShowInfo(int time) {
    if (engine::Text* t = UseText.get()) t->text = "用时：" + std::to_string(time) + "秒";
}

}  // namespace yxmp
