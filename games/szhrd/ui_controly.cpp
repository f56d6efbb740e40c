/*
 * Passes button clicks on to the live GameControy, and does nothing while there is none.
 */
#include "games/szhrd/ui_controly.h"

#include "games/szhrd/game_controy.h"

namespace szhrd {

void UI_COntroly::StarGame(int n) {
    GameControy* game = GameControy::nInstace.get();
    if (!game) return;
    game->InitData(n);
    game->ShowBtnPanel(false);
}

void UI_COntroly::RestartClick() {
    if (GameControy* game = GameControy::nInstace.get()) game->Restart();
}

}  // namespace szhrd
