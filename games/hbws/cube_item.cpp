#include "games/hbws/cube_item.h"

#include "games/hbws/game_control.h"

namespace hbws {

void CubeItem::fzType() { SetDiscolour(!isDiscolour); }

void CubeItem::InitData(int px, int py, int pz) {
    x = px;
    y = py;
    z = pz;
}

void CubeItem::SetDiscolour(bool black) {
    isDiscolour = black;
    if (engine::MeshBox* mesh = box.get()) mesh->setColor(black ? bMatari : wMatari);
}

// Registered as soon as the block is built (every cube before the first
// frame of the block), so the layer maps find every cube when they colour.
void CubeItem::awake() {
    SetDiscolour(isDiscolour);
    if (GameControl* game = GameControl::nInstace.get()) game->AddItem(*this);
}

}  // namespace hbws
