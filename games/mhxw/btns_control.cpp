/*
 * Turns the five menu choices into a stored size and mode, then starts the game.
 */
#include "games/mhxw/btns_control.h"

#include "games/mhxw/game_controy.h"
#include "games/mhxw/mhxw_config.h"

namespace mhxw {

namespace detail_btns {

// Both values go in first because StarGame takes no arguments and reads them from GameConfig.
void choose(int n, GameConfig::ms mode) {
    GameConfig::gzNumer = n;
    GameConfig::nMS = mode;
    if (GameControy* game = GameControy::nInstace.get()) game->StarGame();
}

}  // namespace detail_btns

using namespace detail_btns;

void BtnsControl::sl4Click() { choose(4, GameConfig::ms::试炼); }
void BtnsControl::sl6Click() { choose(6, GameConfig::ms::试炼); }
void BtnsControl::bs4Click() { choose(4, GameConfig::ms::比赛); }
void BtnsControl::bs6Click() { choose(6, GameConfig::ms::比赛); }
void BtnsControl::bs8Click() { choose(8, GameConfig::ms::比赛); }

}  // namespace mhxw
