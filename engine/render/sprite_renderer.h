#pragma once
// A flat sprite drawn by cameras: a procedural shape or an image in the
// object's local x-y plane, tinted by its colour.
#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Component, public Colored {
public:
    static constexpr DrawRole kDrawRole = DrawRole::Sprite;
    using DrawRoleClass = SpriteRenderer;
    SpriteRenderer() : Component(kDrawRole) {}
    std::string typeName() const override { return "SpriteRenderer"; }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    ShapeStyle shape;                          // drawn when there is no image
    std::shared_ptr<const ImageData> image;    // drawn into the rect, tinted by the colour
    Vec2 size{1, 1};                           // world units, before the object's scale
    Vec2 pivot{0.5f, 0.5f};                    // the object's origin within the rect (0..1)
    int sortingOrder = 0;                      // higher draws later (on top)
    float outlineWidth = 0;                    // local units; 0 = none
    Color outlineColor{0, 0, 0, 1};

    // The sprite's rectangle in the object's local space.
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

private:
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
