#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle.
// Anchors (fractions of the parent's size), a pivot (fraction of its own size)
// and an anchored position place it; the object's local position stays the
// single truth of where it is, so transform tweens move UI objects too.
// Units are canvas units (the canvas's reference resolution), y up.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::RectTransform;
    using DrawRoleClass = RectTransform;
    RectTransform() : Component(kDrawRole) {}
    std::string typeName() const override { return "RectTransform"; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // The size, from the parent's size, the anchors and sizeDelta.
    Vec2 size() const;
    void setSize(Vec2 size);  // adjusts sizeDelta for the current anchors
    // The rectangle in the object's own space (the pivot at the origin).
    Rect rect() const;

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // Convenience: fixed anchors at one point of the parent.
    void anchorAt(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent, inset by `inset` on every side.
    void stretch(float inset = 0);

    // The parent's rectangle in its own space, or an empty one at the origin.
    Rect parentRect() const;
};

// Places `object` (giving it a RectTransform if it has none): centre anchors,
// centre pivot, at `pos` with `size`.
RectTransform& placeRect(GameObject& object, Vec2 pos, Vec2 size);

}  // namespace engine
