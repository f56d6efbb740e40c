#pragma once
// The cube models of the scene: six thin plates "Face1" … "Face6" (children
// 0–5 of the model) laid as kFaceFrames says, so that a face seen in its
// canonical orientation has face_relat's neighbours across its edges. Each
// face may carry star markers "Star0", … as decals on its outer side, in
// pattern order (row-major from the face's top-left as seen from outside).
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <string>

namespace NWBT {

struct CubeLook {
    engine::Color face;
    engine::Color star;
    int starSide = 0;  // markers per side; 0 = none
};

// The model under `parent` at `position`, `side` world units across. The
// faces' own positions are the cube's half side along their normals; the
// plates' outer sides close up into one box, edges and corners filled.
engine::GameObject& BuildCubeModel(engine::World& world, engine::GameObject* parent, const std::string& name,
                                   engine::Vec3 position,
                                   float side, const CubeLook& look);

// The rotation whose local x, y and -z are a face's right, up and outward normal.
engine::Quat FaceRotation(int face);

}  // namespace NWBT
