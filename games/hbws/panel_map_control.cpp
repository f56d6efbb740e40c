/*
 * Colours the click panel from the game's cubes and looks its cells up by name. Each cell carries
 * its cube's place in dicPosition, with the layer in y, so InitData needs those positions set
 * before it runs.
 */
#include "games/hbws/panel_map_control.h"

#include "engine/core/game_object.h"
#include "games/hbws/game_control.h"
#include "games/hbws/l_item_controy.h"

#include <vector>

namespace hbws {

engine::Ref<PanelMapControl> PanelMapControl::nInstace;

void PanelMapControl::awake() { nInstace.reset(this); }

void PanelMapControl::InitData() {
    items.clear();
    const GameControl* game = GameControl::nInstace.get();
    std::vector<lItemControy*> cells;
    gameObject().getComponentsInChildren(cells, true);
    for (lItemControy* cell : cells) {
        const int x = static_cast<int>(cell->dicPosition.x), layer = static_cast<int>(cell->dicPosition.y),
                  z = static_cast<int>(cell->dicPosition.z);
        items[x][layer] = cell;
        // Without a GameControl every cell turns white.
        if (game && game->IsBlack(x, layer, z)) cell->SetBluk();
        else cell->SetWhite();
    }
}

// Searches row by row, as cells are children of the rows and not of the panel. A destroyed match
// is passed over and the search goes on in the next row.
lItemControy* PanelMapControl::GetTry(const std::string& nName) const {
    for (const engine::GameObject* row : gameObject().children())
        if (const engine::GameObject* cell = row->findChild(nName))
            if (!cell->destroyed()) return cell->getComponent<lItemControy>();
    return nullptr;
}

}  // namespace hbws
