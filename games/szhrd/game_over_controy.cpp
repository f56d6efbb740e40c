/*
 * Shows the outcome of a solved board and moves the player on. GameControy sets dicTime and then
 * calls ShowGameOver, which fills the texts, writes the records and submits to the ranking;
 * NextLeve and Replay start a board through InitData and hide the panel.
 */
#include "games/szhrd/game_over_controy.h"

#include "engine/core/game_object.h"
#include "games/szhrd/game_controy.h"
#include "games/szhrd/szhrd_identity.h"
#include "games/szhrd/timer_controy.h"
#include "shell/data/data_save.h"
#include "shell/rank/rank_control.h"

namespace szhrd {

engine::Ref<GameOverControy> GameOverControy::nInstace;

void GameOverControy::awake() { nInstace.reset(this); }

engine::GameObject* GameOverControy::panel() const {
    return gameObject().childCount() > 0 ? &gameObject().child(0) : nullptr;
}

void GameOverControy::ShowGameOver(bool isShow) {
    engine::GameObject* shown = panel();
    if (shown) shown->setActive(isShow);
    // Hiding stops here, so records and ranking are written on showing alone.
    if (!isShow) return;
    const GameControy* game = GameControy::nInstace.get();
    const TimerControy* timer = TimerControy::nInstace.get();
    const int n = game ? game->gzNumber : 0;
    const std::string n_text = std::to_string(n);
    if (engine::Text* t = GZText.get()) t->text = "格子：" + n_text + " * " + n_text;
    if (engine::Text* t = DicTime.get()) t->text = "当局耗时:  " + TimerControy::TImeConversion(dicTime);
    const int best = timer ? timer->GetMinTime(n) : 0;
    if (engine::Text* t = GoodTime.get()) t->text = "最快耗时:  " + TimerControy::TImeConversion(best);

    // Records are kept by level, not size: 5 × 5 is level 3, 8 × 8 is level 6.
    const int level = LevelOf(n);
    const bool ranked = n >= 3 && n <= 8;
    DataSave::SetMaxLeve(kGame.maxLevelId, level);
    const int stored = DataSave::SetBestTime(kGame.bestTimeId, level, best);  // the best including this game
    if (RankControl* rank = RankControl::Instance.get()) {
        if (ranked && stored >= 3) rank->Save(kGame.number(), n, stored);
        else rank->Save(kGame.number(), 0, 0);
    }
}

void GameOverControy::NextLeve() {
    if (GameControy* game = GameControy::nInstace.get()) game->InitData(game->gzNumber >= 8 ? 8 : game->gzNumber + 1);
    ShowGameOver(false);
}

void GameOverControy::Replay() {
    // JudOver has already emptied this size's save and clock, so InitData deals a new board
    // instead of restoring the solved one.
    if (GameControy* game = GameControy::nInstace.get()) game->InitData(game->gzNumber);
    ShowGameOver(false);
}

}  // namespace szhrd
