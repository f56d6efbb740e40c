#pragma once
// A box mesh drawn by cameras: its visible faces, shaded by a fixed light so
// it reads as a solid, in the material colour. Boxes draw before sprites.
#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class MeshBox : public Component, public Colored {
public:
    static constexpr DrawRole kDrawRole = DrawRole::Mesh;
    using DrawRoleClass = MeshBox;
    MeshBox() : Component(kDrawRole) {}
    std::string typeName() const override { return "MeshBox"; }
    // The material colour.
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    Vec3 size{1, 1, 1};  // local units, centred on the object

private:
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
