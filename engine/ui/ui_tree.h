#pragma once
// Walks every active canvas, lowest sort order first, and every UI object
// below it in drawing order (parents before children, children in order),
// with each object's map to window pixels and the clip rectangle in force.
// Drawing and pointer hit-testing share this one walk, so what is hit is
// exactly what is seen.
#include "engine/core/math.h"
#include "engine/render/affine.h"

#include <functional>
#include <vector>

namespace engine {

class World;
class GameObject;
class Canvas;

struct UiVisit {
    GameObject* object;
    Canvas* canvas;
    Affine2 toScreen;  // the object's local space to window pixels
    Rect clip;         // window pixels; the viewport when nothing clips
    float alpha;       // product of the CanvasGroup alphas above
    bool blocksRaycasts;
    bool masks = false;  // the object clips its children (RectMask) ...
    Rect childClip{};    // ... to this rectangle
};

// The shown canvases (active roots with an enabled Canvas), lowest sort order
// first; among equal orders, roots in creation order.
std::vector<Canvas*> canvasesInDrawingOrder(World& world);

// `enter` runs before an object's children, `leave` after them (either may be empty).
void walkUi(World& world, const Rect& viewport, const std::function<void(const UiVisit&)>& enter,
            const std::function<void(const UiVisit&)>& leave = {});

// The 2D part of an object's local transform (position, z rotation, scale).
Affine2 localAffine(const GameObject& object);

}  // namespace engine
