/*
 * Runs the candidate panel for one hole at a time. ShowOpt binds the hole's candidates to the
 * panel's tiles and opens the first row; a click on a tile comes back through OnGridClick, which
 * recolours the tiles and hands hole and pick to MapControl. HideOpt drops the selection, so XZMap
 * and XZOpt read -1 until the next ShowOpt.
 */
#include "games/nwbt/opt_control.h"

#include "games/nwbt/data_handler.h"
#include "games/nwbt/map_control.h"
#include "games/nwbt/tile.h"

namespace NWBT {

engine::Ref<OptControl> OptControl::Instance;

void OptControl::awake() { Instance.reset(this); }

void OptControl::HideOpt() {
    if (engine::GameObject* panel = OptPanel.get()) panel->setActive(false);
    for (engine::GameObject* arrow : {pageBack.get(), pageOn.get()})
        if (arrow) arrow->setActive(false);
    xz_map = -1;
    xz_opt = -1;
    xz_grid.reset();
}

void OptControl::ShowOpt(int chose) {
    xz_map = chose;
    xz_opt = -1;
    xz_grid.reset();
    engine::GameObject* panel = OptPanel.get();
    DataHandler* data = DataHandler::Instance.get();
    if (!panel || !data) return;
    panel->setActive(true);
    const auto found = data->StageData.opts.find(chose);
    const std::vector<int> none;
    const std::vector<int>& candidates = found == data->StageData.opts.end() ? none : found->second;
    std::size_t i = 0;
    for (engine::GameObject* row : panel->children()) {
        for (engine::GameObject* tile : row->children()) {
            // The index runs on across rows: with rows of six tiles, candidate 6 lands on the
            // first tile of the second row. Tiles past the last candidate are hidden, so a hole
            // without an entry shows none.
            const bool shown = i < candidates.size();
            tile->setActive(shown);
            ClearClicks(*tile);
            if (shown) {
                const int id = candidates[i];
                const auto pattern = data->StageData.shows.find(id);
                ShowPattern(*tile, pattern == data->StageData.shows.end() ? nullptr : pattern->second);
                SetMaterial(*tile, MrMaterial);
                // The listener stays on the tile, so it holds Refs, which turn null once the
                // component or tile is destroyed.
                engine::Ref<OptControl> self(*this);
                engine::Ref<engine::GameObject> at(*tile);
                SetClick(*tile, [self, at, id] {
                    if (self && at) self->OnGridClick(*at, id);
                });
            }
            ++i;
        }
    }
    // Must follow the panel's activation, because ShowPage returns at once on an inactive panel.
    ShowPage(0);
}

void OptControl::ShowPage(int page) {
    engine::GameObject* panel = OptPanel.get();
    if (!panel || !panel->activeSelf()) return;
    const auto rows = panel->children();
    const int count = static_cast<int>(rows.size());
    // Turning past either end changes nothing, page_ included.
    if (page < 0 || page >= count) return;
    page_ = page;
    for (int r = 0; r < count; ++r) rows[r]->setActive(r == page);
    if (engine::GameObject* back = pageBack.get()) back->setActive(page > 0);
    if (engine::GameObject* on = pageOn.get()) on->setActive(page + 1 < count);
}

void OptControl::OnGridClick(engine::GameObject& trans, int value) {
    // The old tile is reset before the new one is coloured, so clicking the same tile twice leaves
    // it in XzMaterial.
    if (engine::GameObject* old = xz_grid.get()) SetMaterial(*old, MrMaterial);
    xz_opt = value;
    xz_grid.reset(&trans);
    SetMaterial(trans, XzMaterial);
    if (MapControl* map = MapControl::Instance.get()) map->SetShow(xz_map, xz_opt);
}

}  // namespace NWBT
