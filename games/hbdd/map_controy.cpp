/*
 * Keeps the play and target boards as maps of cell references and compares them. InitData must run
 * first, since it sets the size that the setters and JudClick check against; then the cells are
 * registered, taps flip play cells, and PassLeve tells whether the colours match.
 */
#include "games/hbdd/map_controy.h"

#include "engine/core/log.h"
#include "games/hbdd/l_item_controy.h"
#include "games/hbdd/rules.h"

namespace hbdd {

engine::Ref<MapControy> MapControy::nInstace;

void MapControy::awake() { nInstace.reset(this); }

void MapControy::InitData(int nNumber) {
    MapNumber = nNumber;
    // Clearing drops keys of a larger earlier board; going from 5 to 3, leftover empty targets at
    // 3 and 4 would keep PassLeve false.
    items.clear();
    targetItems.clear();
    for (int i = 0; i < nNumber; ++i)
        for (int j = 0; j < nNumber; ++j) {
            items[i][j] = nullptr;
            targetItems[i][j] = nullptr;
        }
}

void MapControy::SetItem(int i, int j, lItemControy* trf) {
    // Without this test, operator[] would quietly add an entry outside the board.
    if (!onBoard(i, j)) {
        engine::log().error("黑白迭代: play cell {}_{} lies outside the {}×{} board; ignored", i, j, MapNumber, MapNumber);
        return;
    }
    items[i][j] = trf;
}

void MapControy::SetTargetItem(int i, int j, lItemControy* trf) {
    if (!onBoard(i, j)) {
        engine::log().error("黑白迭代: target cell {}_{} lies outside the {}×{} board; ignored", i, j, MapNumber,
                            MapNumber);
        return;
    }
    targetItems[i][j] = trf;
}

bool MapControy::onBoard(int i, int j) const { return OnBoard(MapNumber, {i, j}); }

void MapControy::flip(int i, int j) {
    if (lItemControy* cell = items[i][j].get()) cell->fzType();
}

void MapControy::JudClick(engine::Vec2 dicPosition) {
    const CellPos tapped{static_cast<int>(dicPosition.x), static_cast<int>(dicPosition.y)};
    ForEachFlipped(MapNumber, tapped, [this](CellPos p) { flip(p.x, p.y); });
}

// Walks the target board and looks up its partner with find, which adds no entries. The empty
// entries made by InitData count as a failure until both cells are set.
bool MapControy::PassLeve() const {
    for (const auto& [i, column] : targetItems) {
        for (const auto& [j, target] : column) {
            const lItemControy* want = target.get();
            const auto playColumn = items.find(i);
            if (!want || playColumn == items.end()) return false;
            const auto cell = playColumn->second.find(j);
            const lItemControy* have = cell == playColumn->second.end() ? nullptr : cell->second.get();
            if (!have || have->isDiscolour != want->isDiscolour) return false;
        }
    }
    return true;
}

}  // namespace hbdd
