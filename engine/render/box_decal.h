#pragma once
// A flat mark on one face of a box: a procedural shape drawn right after
// that face of the MeshBox on the decal's parent object, in the face's slot
// of the painter's order, and only while that face is turned to the camera
// (a mark on a box's far side never shows through it). The shape lies in the
// decal object's own x-y plane, within `rect` (local units); the scene places
// the object on the face.
#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/shapes.h"

namespace engine {

// A box's faces by their outward direction in the box's local space.
enum class BoxFace { NegX, PosX, NegY, PosY, NegZ, PosZ };

class BoxDecal : public Component, public Colored {
public:
    static constexpr DrawRole kDrawRole = DrawRole::Decal;
    using DrawRoleClass = BoxDecal;
    BoxDecal() : Component(kDrawRole) {}
    std::string typeName() const override { return "BoxDecal"; }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    ShapeStyle shape;
    Rect rect{-0.5f, -0.5f, 1, 1};
    BoxFace face = BoxFace::NegZ;  // the face of the parent's box it marks

private:
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
