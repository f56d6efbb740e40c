#pragma once
// Canvas: the root of a UI tree, drawn over the world in a screen overlay.
// Its rectangle is the reference resolution (720 × 1280 by default), scaled
// uniformly into the letterboxed viewport; canvases draw by sort order.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/affine.h"

namespace engine {

// The layout size every scene is written against; the content area keeps its aspect.
inline constexpr Vec2 kReferenceResolution{720, 1280};

class Canvas : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::Canvas;
    using DrawRoleClass = Canvas;
    Canvas() : Component(kDrawRole) {}
    std::string typeName() const override { return "Canvas"; }

    int sortOrder = 0;
    Vec2 referenceResolution = kReferenceResolution;

    // Canvas units (origin at the centre, y up) to window pixels.
    Affine2 toScreen(const Rect& viewport) const;
    // Window pixels to canvas units.
    Vec2 screenToCanvas(Vec2 screen, const Rect& viewport) const;

protected:
    void awake() override;
};

// Creates a root object with a Canvas and a RectTransform the size of the
// reference resolution.
Canvas& createCanvas(class World& world, std::string name, int sortOrder = 0);

}  // namespace engine
