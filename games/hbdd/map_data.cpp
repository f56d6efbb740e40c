/*
 * Stores a board's cells and its solution, and replays that solution through the cells' own
 * ItemClick. AddCube and AddSave fill the two lists, and nIndex marks the step to play next.
 */
#include "games/hbdd/map_data.h"

#include "engine/core/log.h"
#include "games/hbdd/l_item_controy.h"

namespace hbdd {

engine::Ref<MapData> MapData::nInstace;

namespace {
std::pair<int, int> cellKey(engine::Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
}  // namespace

void MapData::awake() { nInstace.reset(this); }

void MapData::AddCube(engine::Vec2 nV, engine::GameObject* obj) { cube[cellKey(nV)] = obj; }

void MapData::AddSave(engine::Vec2 nV) { bzSave.push_back(nV); }

// Looks up the step without advancing, so repeated calls give the same cell.
lItemControy* MapData::NextBZCell() const {
    if (nIndex < 0 || nIndex >= static_cast<int>(bzSave.size())) return nullptr;
    const engine::Vec2 step = bzSave[static_cast<std::size_t>(nIndex)];
    const auto found = cube.find(cellKey(step));
    engine::GameObject* object = found == cube.end() ? nullptr : found->second.get();
    lItemControy* cell = object ? object->getComponent<lItemControy>() : nullptr;
    if (!cell)
        engine::log().warn("黑白迭代: no cell at {}_{} for hint step {}", static_cast<int>(step.x),
                           static_cast<int>(step.y), nIndex + 1);
    return cell;
}

bool MapData::zxNextBZ() {
    lItemControy* cell = NextBZCell();
    if (!cell) return false;
    // The index moves before the click, so code run by ItemClick already sees the following step.
    ++nIndex;
    cell->ItemClick();
    return true;
}

}  // namespace hbdd
