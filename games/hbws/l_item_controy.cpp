/*
 * Takes a tapped cell through the game: record, flip, pass test, then the tool's own step record.
 * Game, tool and star are looked up anew on each tap, so the tool's part is simply skipped in
 * normal play.
 */
#include "games/hbws/l_item_controy.h"

#include "engine/core/game_object.h"
#include "games/hbws/game_control.h"
#include "games/hbws/map_cub_control.h"
#include "games/hbws/map_star.h"

namespace hbws {

void lItemControy::ItemClick() {
    GameControl* game = GameControl::nInstace.get();
    if (!game) return;
    // Named before the tap: a pass may replace the panel.
    const std::string name = gameObject().name();
    game->djList.push_back({dicPosition.x, dicPosition.y, 0});
    game->JudClick(dicPosition);
    if (game->isOver()) game->GameOver();
    const MapCubControl* tool = MapCubControl::nInstace.get();
    if (tool && tool->isCreate)
        if (MapStar* star = MapStar::nInstace.get()) star->ClickBZ(name);
}

void lItemControy::SetBluk() {
    // The flag changes even when there is no image, so black() does not depend on the picture.
    black_ = true;
    if (engine::Image* image = cellImage.get()) image->setColor(kBlack);
}

void lItemControy::SetWhite() {
    black_ = false;
    if (engine::Image* image = cellImage.get()) image->setColor(kWhite);
}

}  // namespace hbws
