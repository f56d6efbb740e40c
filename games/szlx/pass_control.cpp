/*
 * Answers the pass panel's buttons by handing control to GameControl or StageControl, and writes
 * the time line; without its text or GameControl a call changes nothing there.
 */
#include "games/szlx/pass_control.h"

#include "engine/core/game_object.h"
#include "games/szlx/game_control.h"
#include "games/szlx/stage_control.h"
#include "shell/feedback/not_panel_anima.h"

namespace szlx {

engine::Ref<PassControl> PassControl::Instance;

std::string PassControl::TimeLine(int time) { return "用时：" + std::to_string(time) + "秒"; }

void PassControl::ShowInfo(int time) {
    if (engine::Text* line = UseText.get()) line->text = TimeLine(time);
}

void PassControl::Clear() {
    if (engine::Text* line = UseText.get()) line->text.clear();
}

void PassControl::OnNextClick() {
    GameControl* game = GameControl::Instance.get();
    if (!game) return;
    // NowLevel is raised before PlayHandle runs; on the last level, say 20 of 20, it stays and the
    // notice shows instead.
    if (game->NowLevel < game->MaxLevel) {
        game->NowLevel += 1;
        game->PlayHandle();
    } else {
        NotPanelAnima::Show("正在加紧制作,敬请期待!");
    }
}

void PassControl::OnReplayClick() {
    if (GameControl* game = GameControl::Instance.get()) game->PlayHandle();
}

void PassControl::OnHomeClick() {
    if (GameControl* game = GameControl::Instance.get()) game->HomeHandle();
}

void PassControl::OnHideClick() {
    gameObject().setActive(false);
    // OfferResult asks IsPass again, so the way back to this panel appears only over a passed
    // board.
    if (StageControl* stage = StageControl::Instance.get()) stage->OfferResult();
}

}  // namespace szlx
