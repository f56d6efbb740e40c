#pragma once
// The face-unfolding demonstration on a second cube model: each press moves
// one face of the cube (ZKControy's children, each with a CubePanel) out into
// the plane of a neighbouring face, carrying the faces moved onto it before,
// and logs what it did. One face stays fixed (chosen at random on the first
// press). It has no part in the puzzle. One ZKControy per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace NWBT {

class CubePanel : public engine::Component {
public:
    std::string typeName() const override { return "CubePanel"; }

    engine::Ref<CubePanel> wgPanel;  // the opposite face
    bool isType = false;             // already moved out
    engine::Vec3 initPosition, initAngle;
    engine::Ref<engine::GameObject> oldParent;
    std::vector<engine::Ref<CubePanel>> glAllCube;  // faces that move with this one

    void SetglAllCube(CubePanel& nTry);
    // Attached faces (depth first) become children of this face (true) or go
    // back to the parent they had when created (false), keeping where they are.
    void SetGLParent(bool isGL);
    void InitData() { isType = false; }

protected:
    void awake() override;
};

class ZKControy : public engine::Component {
public:
    static engine::Ref<ZKControy> nInstace;
    // The marker object's path: a child of the main camera.
    static constexpr const char* kAnglePath = "Main Camera/nAngle";

    std::string typeName() const override { return "ZKControy"; }

    std::vector<engine::Ref<CubePanel>> cubePanel;
    engine::Ref<CubePanel> gdPanel;                   // the fixed face
    std::vector<engine::Ref<CubePanel>> needCubePanel;  // faces still to move
    engine::Ref<CubePanel> xyZK;                      // the face to move (展开面)
    engine::Ref<CubePanel> fx;                        // the neighbour it moves onto (方向)
    engine::Ref<engine::GameObject> nAngle;

    CubePanel* GetGdPanel();
    // Chooses the next face and its neighbour; false (and neither chosen)
    // when no face is left or the last one has no neighbour to move onto.
    bool ZKRandom();
    void ZKClick();

protected:
    void awake() override;

private:
    int pick(int count);
};

}  // namespace NWBT
