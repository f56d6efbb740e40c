#pragma once
// A cell material: the colour a cell's box mesh is drawn in. Cells hold the
// two materials they switch between; assigning one sets the mesh colour.
#include "engine/core/math.h"

#include <memory>
#include <string>

namespace slidebox {

struct Material {
    std::string name;
    engine::Color color;
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace slidebox
