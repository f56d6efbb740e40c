#pragma once
// A grid cell: a box mesh drawn in the empty or the blocked material.
#include "engine/render/mesh_box.h"
#include "games/slidebox/field/field_object.h"
#include "games/slidebox/field/material.h"

namespace slidebox {

class Cell : public FieldObject {
public:
    Cell(engine::GameObject& trans, MaterialPtr emptyCellMat, MaterialPtr blockedCellMat);

    FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::Cell; }
    // Empty and Blocked assign their material; any other value is only stored.
    void SetType(CellType cellType);
    CellType CurrCellType() const { return currCellType; }
    // The local x scale.
    float Width() const;
    engine::MeshBox* MeshRen() const { return meshRenderer.get(); }
    // The material assigned last (none before the first SetType).
    const Material* AssignedMaterial() const { return assigned.get(); }

private:
    MaterialPtr emptyCellMat, blockedCellMat, assigned;
    engine::Ref<engine::MeshBox> meshRenderer;
    CellType currCellType = CellType::Empty;
};

}  // namespace slidebox
