/*
 * Colours one layer map by asking GameControl about each cell's cube, with y fixing the layer for
 * the whole map.
 */
#include "games/hbws/show_xs.h"

#include "engine/core/game_object.h"
#include "games/hbws/game_control.h"
#include "games/hbws/xs_item.h"

#include <vector>

namespace hbws {

void ShowXS::start() {
    InitUI();
    if (y == 0)
        if (GameControl* game = GameControl::nInstace.get()) game->CreateClickPanel(0, nullptr);
}

void ShowXS::InitUI() {
    const GameControl* game = GameControl::nInstace.get();
    std::vector<xsItem*> cells;
    gameObject().getComponentsInChildren(cells, true);
    for (xsItem* cell : cells)
        cell->SetBlack(game &&
                       game->IsBlack(static_cast<int>(cell->dicPosition.x), y, static_cast<int>(cell->dicPosition.y)));
}

}  // namespace hbws
