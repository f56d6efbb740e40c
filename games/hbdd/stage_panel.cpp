/*
 * Serves the stage's title, chooser and home buttons, and works out the result submitted on
 * leaving. It keeps no progress itself: the result is read from saved data at each call, and
 * leaving is handed to the HubExit set by the panel builder.
 */
#include "games/hbdd/stage_panel.h"

#include "engine/core/log.h"
#include "games/hbdd/game_control.h"
#include "games/hbdd/hbdd_identity.h"
#include "games/hbdd/level_control.h"
#include "shell/play/level_progress.h"

namespace hbdd {

engine::Ref<StagePanel> StagePanel::nInstace;

void StagePanel::awake() { nInstace.reset(this); }

void StagePanel::InitUI(int dicLeve) {
    if (engine::Text* title = nText.get())
        title->text = std::string("第 ").append(std::to_string(dicLeve)).append(" 关");
}

void StagePanel::LevelClick() {
    GameControl* game = GameControl::nInstace.get();
    // The static chooser is used only without a GameControl; a game with no chooser set makes the
    // tap do nothing.
    LevelControl* chooser = game ? game->nLevelControl.get() : LevelControl::nLevelControl.get();
    if (!chooser) return;
    chooser->gameObject().setActive(true);
    // Refilled at every opening, so a level passed since the last one shows up as open.
    chooser->InitLevelBtn(kGame.number());
}

play::Submission StagePanel::Result() {
    const play::LevelProgress progress(kGame);
    const int m = progress.PassedUpTo();  // 0 with nothing passed: (0, 0), nothing to rank
    return {m, progress.BestTimeTotal(m)};
}

void StagePanel::HomeClick() {
    if (play::HubExit* exit = hubExit.get()) exit->Leave();
    else engine::log().error("黑白迭代: the stage has no way home");
}

}  // namespace hbdd
