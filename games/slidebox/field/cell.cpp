/*
 * Records a cell's type and paints its mesh in the colour of the material that goes with that
 * type.
 */
#include "games/slidebox/field/cell.h"

#include "engine/core/log.h"

namespace slidebox {

Cell::Cell(engine::GameObject& object, MaterialPtr empty, MaterialPtr blocked)
    : FieldObject(object), emptyCellMat(std::move(empty)), blockedCellMat(std::move(blocked)) {
    meshRenderer.reset(object.getComponent<engine::MeshBox>());
    if (!meshRenderer) engine::log().error("Cannot find MeshRenderer component in obj {}", Name());
}

void Cell::SetType(CellType cellType) {
    currCellType = cellType;
    const MaterialPtr* material = cellType == CellType::Empty     ? &emptyCellMat
                                  : cellType == CellType::Blocked ? &blockedCellMat
                                                                  : nullptr;
    // The type is already stored here, so a cell without a material still counts as Blocked for
    // GetNextCell; only the assigned material and the colour stay as they were.
    if (!material || !*material) return;
    assigned = *material;
    if (engine::MeshBox* mesh = meshRenderer.get()) mesh->setColor(assigned->color);
}

float Cell::Width() const {
    const engine::GameObject* o = trans.get();
    return o ? o->localScale().x : 0;
}

}  // namespace slidebox
