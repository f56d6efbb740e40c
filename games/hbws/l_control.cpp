/*
 * Passes a layer button's press to the current GameControl, if any.
 */
#include "games/hbws/l_control.h"

#include "games/hbws/game_control.h"

namespace hbws {

void LControl::cClick() {
    if (GameControl* game = GameControl::nInstace.get()) game->CreateClickPanel(cNumber, this);
}

}  // namespace hbws
