/*
 * Turns the generated stage into coloured, clickable tiles and keeps the player's answers to it.
 * Ids tie the steps together: an id found in StageData.opts is a hole, and shows gives the pattern
 * for an id. InitMap has to run first for each puzzle, since it fills null_cubes, which SetShow
 * and ShowAnswers search. A click passes through OnGridClick to OptControl, and both checks read
 * the xz_opts that SetShow writes.
 */
#include "games/nwbt/map_control.h"

#include "games/nwbt/data_handler.h"
#include "games/nwbt/nwbt_data.h"
#include "games/nwbt/opt_control.h"
#include "games/nwbt/tile.h"
#include "shell/feedback/ts_anima.h"

namespace NWBT {

engine::Ref<MapControl> MapControl::Instance;

void MapControl::awake() { Instance.reset(this); }

void MapControl::InitMap() {
    // Cleared before the early return, so even a failed set-up keeps no answers or holes of the
    // previous puzzle.
    xz_opts.clear();
    null_cubes.clear();
    xz_grid.reset();
    engine::GameObject* panel = MapPanel.get();
    DataHandler* data = DataHandler::Instance.get();
    if (!panel || !data) return;
    const StageData& stage = data->StageData;
    const IdGrid& grid = NWBTData::nPattern == NWBTData::Pattern::简单 ? stage.opens : stage.maps;
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid[0].size()) : 0;

    // The grid shown sits in the middle of the panel.
    const float side = NWBTData::nPattern == NWBTData::Pattern::简单 ? netTileSide : tileSide;
    const float pitch = side + tileGap;
    const auto rowObjects = panel->children();
    for (int r = 0; r < static_cast<int>(rowObjects.size()); ++r) {
        engine::GameObject& row = *rowObjects[r];
        row.setActive(r < rows);
        // y points up, so row 0 gets the largest offset: 3 rows at a pitch of 124 lie at 124, 0
        // and -124.
        row.setLocalPosition({0, (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * pitch, 0});
        const auto tiles = row.children();
        for (int c = 0; c < static_cast<int>(tiles.size()); ++c) {
            engine::GameObject& tile = *tiles[c];
            // Every tile lets go of the click it had: a former hole must not
            // answer for a hole of this puzzle with the same id.
            ClearClicks(tile);
            // Tiles beyond the grid count as 0, like its empty cells, and are hidden. The column
            // count comes from row 0, so no row may be shorter.
            const int v = r < rows && c < cols ? grid[r][c] : 0;
            tile.setActive(v != 0);
            if (v == 0) continue;
            tile.setLocalPosition({(static_cast<float>(c) - static_cast<float>(cols - 1) / 2) * pitch, 0, 0});
            SizeTile(tile, side);
            if (stage.opts.contains(v)) {
                ShowPattern(tile, nullptr);
                SetMaterial(tile, FzMaterial);
                // The handler keeps references rather than raw pointers and tests both, so a click
                // does nothing once either is empty.
                engine::Ref<MapControl> self(*this);
                engine::Ref<engine::GameObject> at(tile);
                SetClick(tile, [self, at, v] {
                    if (self && at) self->OnGridClick(*at, v);
                });
                null_cubes.push_back({v, engine::Ref<engine::GameObject>(tile)});
            } else {
                const auto shown = stage.shows.find(v);
                ShowPattern(tile, shown == stage.shows.end() ? nullptr : shown->second);
                SetMaterial(tile, MrMaterial);
            }
        }
    }
}

void MapControl::ShowAnswers() {
    DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    // Only the selection is dropped; xz_opts keeps what the player entered.
    xz_grid.reset();
    for (const auto& [hole, ref] : null_cubes) {
        engine::GameObject* tile = ref.get();
        if (!tile) continue;
        // A hole's own id is its right candidate; its pattern is the one shown for it.
        const auto shown = data->StageData.shows.find(hole);
        ShowPattern(*tile, shown == data->StageData.shows.end() ? nullptr : shown->second);
        SetMaterial(*tile, DaMaterial);
        ClearClicks(*tile);
    }
}

engine::GameObject* MapControl::HoleTile(int map) const {
    for (const auto& [hole, tile] : null_cubes)
        if (hole == map) return tile.get();
    return nullptr;
}

void MapControl::SetShow(int map, int opt) {
    engine::GameObject* tile = HoleTile(map);
    DataHandler* data = DataHandler::Instance.get();
    if (!tile || !data) return;
    const auto shown = data->StageData.shows.find(opt);
    // An unknown candidate leaves both the tile and the recorded answer as they were.
    if (shown == data->StageData.shows.end()) return;
    ShowPattern(*tile, shown->second);
    // Filling a hole again replaces its earlier answer, so each hole has at most one entry.
    xz_opts[map] = opt;
}

bool MapControl::CheckOver() const {
    DataHandler* data = DataHandler::Instance.get();
    // The NWBT:: is needed: the member of the same name would otherwise hide the free function.
    return data && NWBT::CheckOver(data->StageData.opts, xz_opts);
}

bool MapControl::CheckOpt() const {
    DataHandler* data = DataHandler::Instance.get();
    return data && NWBT::CheckOpt(data->StageData.opts, xz_opts);
}

void MapControl::OnGridClick(engine::GameObject& trans, int value) {
    if (TSAnima* hint = TSAnima::nInstace.get()) hint->CloseAnima();
    // The old hole is blanked before the new one is coloured, so clicking the selected hole again
    // leaves it selected.
    if (engine::GameObject* old = xz_grid.get()) SetMaterial(*old, FzMaterial);
    DataHandler* data = DataHandler::Instance.get();
    if (!data || !data->StageData.opts.contains(value)) return;
    xz_grid.reset(&trans);
    SetMaterial(trans, XzMaterial);
    if (OptControl* opt = OptControl::Instance.get()) opt->ShowOpt(value);
}

}  // namespace NWBT
