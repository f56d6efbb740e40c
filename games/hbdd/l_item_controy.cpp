/*
 * Handles one cell: its tap, its colour and its registration. A tap goes to GameControl for the
 * undo record, then to MapControy for the flip, and then back to GameControl if the boards match.
 * Position and clickability must be set before start(), which uses them to choose the map and
 * slot.
 */
#include "games/hbdd/l_item_controy.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/hbdd/game_control.h"
#include "games/hbdd/map_controy.h"
#include "games/hbdd/map_data.h"

#include <string>

namespace hbdd {

void lItemControy::ItemClick() {
    if (!isClick) return;
    GameControl* game = GameControl::nInstace.get();
    if (game) game->AddPClick(dicPosition);
    if (MapControy* map = MapControy::nInstace.get()) map->JudClick(dicPosition);
    // Creation mode has no target to compare with. The test follows the flip so that it sees the
    // new colours.
    if (game && !game->IsCrete()) {
        MapControy* map = MapControy::nInstace.get();
        if (map && map->PassLeve()) game->PassLevel();
    }
}

void lItemControy::fzType() { SetDiscolour(!isDiscolour); }

void lItemControy::InitClick() { SetDiscolour(false); }

void lItemControy::InitData(engine::Vec2 nPosition) {
    dicPosition = nPosition;
    // The casts keep the name to whole numbers; std::to_string on a float 2 would give "2.000000".
    gameObject().setName(std::to_string(static_cast<int>(nPosition.x)) + "_" +
                         std::to_string(static_cast<int>(nPosition.y)));
}

void lItemControy::cxClick() {
    // Flipping the same cells twice restores them, so undo is just the same flip again, without a
    // new record or pass test.
    if (MapControy* map = MapControy::nInstace.get()) map->JudClick(dicPosition);
}

void lItemControy::SetDiscolour(bool black) {
    isDiscolour = black;
    if (engine::Image* image = cellImage.get()) image->setColor(black ? kBlack : kWhite);
}

void lItemControy::SetClickable(bool clickable) {
    isClick = clickable;
    if (engine::Button* button = cellButton.get()) {
        // Giving a target cell its normal tint for hover and press hides any reaction.
        const engine::Color normal = button->normalTint;
        button->hoverTint = clickable ? engine::Color{0.92f, 0.92f, 0.92f, 1} : normal;
        button->pressedTint = clickable ? engine::Color{0.75f, 0.75f, 0.75f, 1} : normal;
    }
}

void lItemControy::start() {
    const int x = static_cast<int>(dicPosition.x), y = static_cast<int>(dicPosition.y);
    if (MapControy* map = MapControy::nInstace.get()) {
        if (isClick) map->SetItem(x, y, this);
        else map->SetTargetItem(x, y, this);
    } else {
        engine::log().error("黑白迭代: cell {}_{} found no MapControy; it takes no part in the game", x, y);
    }
    // Each cell registers with its own board, so a hint step always finds the
    // play-board cell whatever order the cells of the two boards start in.
    MapData* board = gameObject().getComponentInParent<MapData>();
    // A cell with no MapData above it falls back to the shared instance.
    if (!board) board = MapData::nInstace.get();
    if (board) board->AddCube(dicPosition, &gameObject());
}

}  // namespace hbdd
