/*
 * Turns a Stage, or a generated pattern, into cell objects and keeps them in ItemList. Both
 * builders take the old grid down first, record the new size, add the cells row by row and finally
 * scale the panel. StageControl relies on ItemXcount for its stepping rule and on the length of
 * ItemList to tell when a stage is passed.
 */
#include "games/szlx/stage_creater.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "games/szlx/item_data.h"
#include "games/szlx/item_panel.h"
#include "games/szlx/stage_item_ctrl.h"

namespace szlx {

engine::Ref<StageCreater> StageCreater::Instance;

engine::GameObject* StageCreater::mapPanel() const {
    engine::GameObject* panel = world().find(kMapPath);
    if (!panel) engine::log().error("数字连线: there is no {} to build the grid under", kMapPath);
    return panel;
}

void StageCreater::addCell(engine::GameObject& parent, int row, int column, int value, int xcount, int ycount) {
    StageItemCtrl* ctrl = StageItemCtrl::Instance.get();
    if (!ctrl) return;
    ItemData* item = MakeItem(world(), parent, *ctrl);
    if (!item) return;
    // The index counts holes as well: row 1, column 2 of a grid 4 wide is 1 * 4 + 2 = 6 whatever
    // was skipped before it. CheckLink depends on this to find rows and neighbours.
    item->Init(row * xcount + column, value);
    PlaceItem(*item, GridPosition(row, column, xcount, ycount, ItemWidth, ItemHeight), CellSize);
    ItemList.emplace_back(*item);
}

void StageCreater::fit(engine::GameObject& parent, int xcount, int ycount) {
    const float scale = FitScale(xcount, ycount, ItemWidth, ItemHeight, MapArea);
    parent.setLocalScale({scale, scale, 1});
}

void StageCreater::CreateMap(const Stage& config) {
    DeleteMap();
    // Done before any cell is added, so the start colours of a loaded stage begin at the first
    // one.
    if (StageItemCtrl* ctrl = StageItemCtrl::Instance.get()) ctrl->StartIndex = 0;
    // Set after DeleteMap, which puts both counts back to 0.
    ItemXcount = config.xcount;
    ItemYcount = config.ycount;
    engine::GameObject* parent = mapPanel();
    if (!parent) return;
    for (int i = 0; i < config.ycount; ++i)
        for (int j = 0; j < config.xcount; ++j) {
            // Needs xcount * ycount entries in values, which ParseStage guarantees for the stages
            // it returns.
            const int v = config.values[static_cast<std::size_t>(i * config.xcount + j)];
            if (v < 0) continue;
            addCell(*parent, i, j, v, config.xcount, config.ycount);
        }
    fit(*parent, config.xcount, config.ycount);
}

void StageCreater::CreateRandom() {
    DeleteMap();
    // A 4 x 5 grid gets 0 1 1 1 in its first row, then rows of 2, 3, 4 and 5. Such a grid can be
    // passed: one line winding along each row and then down meets no falling number.
    auto& random = world().random();
    const int xcount = random.range(4, 10);
    const int ycount = random.range(5, 16);
    ItemXcount = xcount;
    ItemYcount = ycount;
    engine::GameObject* parent = mapPanel();
    if (!parent) return;
    // One start cell at the top left; every other cell its row number + 1.
    // The start colours go on from where they are (StartIndex is not reset).
    for (int i = 0; i < ycount; ++i)
        for (int j = 0; j < xcount; ++j) addCell(*parent, i, j, i == 0 && j == 0 ? 0 : i + 1, xcount, ycount);
    fit(*parent, xcount, ycount);
}

void StageCreater::DeleteMap() {
    // The objects are destroyed before the list is cleared, because the list is how they are
    // reached.
    for (const auto& item : ItemList)
        if (ItemData* data = item.get()) world().destroy(data->gameObject());
    ItemList.clear();
    ItemXcount = 0;
    ItemYcount = 0;
}

}  // namespace szlx
