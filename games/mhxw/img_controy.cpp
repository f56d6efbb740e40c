/*
 * Keeps a tile's true colour apart from the colour it shows, so a board can be hidden and shown
 * again without a new deal. SetColor stores the true colour, while the show methods touch only the
 * face and the symbol. SetTarget moves the tile between cells, and SwipeOf is a plain calculation
 * on two points.
 */
#include "games/mhxw/img_controy.h"

#include "engine/core/game_object.h"
#include "games/mhxw/game_controy.h"
#include "games/mhxw/item_controy.h"
#include "shell/play/colour_symbols.h"

#include <cmath>

namespace mhxw {

// The differences run from release to press, so a positive dx is a move to the left. A press at
// (100, 50) released at (60, 40) gives dx 40, dy 10 and a length of about 41: left. `direction` is
// untouched when the result is false.
bool ImgControy::SwipeOf(engine::Vec2 down, engine::Vec2 up, float distance, GameConfig::fx& direction) {
    if ((up - down).length() < distance) return false;
    const float dx = down.x - up.x, dy = down.y - up.y;
    if (std::abs(dx) > std::abs(dy)) direction = dx > 0 ? GameConfig::fx::左边 : GameConfig::fx::右边;
    else direction = dy > 0 ? GameConfig::fx::下边 : GameConfig::fx::上边;
    return true;
}

// This ends by showing the true colour, so a hidden board must be hidden again after a deal, as
// MapControy::InitColor does.
void ImgControy::SetColor(int index) {
    colorIndex = index;
    if (GameControy* game = GameControy::nInstace.get()) pdColor = game->GetColor(index);
    SetPDColor();
}

void ImgControy::ShowColor(engine::Color nColor) {
    if (engine::Image* face = image.get()) face->setColor(nColor);
}

void ImgControy::SetPDColor() {
    ShowColor(pdColor);
    if (play::ColourSymbol* mark = symbol.get()) mark->Show(colorIndex, pdColor);
}

// The grey gives nothing away, and neither may a symbol.
void ImgControy::SetMTColor() {
    if (GameControy* game = GameControy::nInstace.get()) ShowColor(game->mtColor);
    if (play::ColourSymbol* mark = symbol.get()) mark->Hide();
}

// The cell left behind keeps its old `tile` reference until another tile is laid there, so readers
// must check that the tile is still its child.
void ImgControy::SetTarget(ItemControy& nItem) {
    gameObject().setParent(&nItem.gameObject());
    gameObject().setLocalPosition({0, 0, 0});
    coordinateX = nItem.coordinateX;
    coordinateY = nItem.coordinateY;
    nItem.tile.reset(this);
}

}  // namespace mhxw
