/*
 * Sizes the canvas rectangle and converts between centred, y-up canvas units and window pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::awake() {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) rt = &gameObject().addComponent<RectTransform>();
    rt->sizeDelta = referenceResolution;
}

Affine2 Canvas::toScreen(const Rect& viewport) const {
    float k = viewport.w / referenceResolution.x;
    // Width alone sets the scale, so the viewport must keep the reference aspect. With 720 × 1280
    // in a 360 × 640 viewport at the origin, k is 0.5 and canvas (0, 100) lands on pixel (180,
    // 270).
    return {k, 0, 0, -k, viewport.x + referenceResolution.x / 2 * k, viewport.y + referenceResolution.y / 2 * k};
}

Vec2 Canvas::screenToCanvas(Vec2 screen, const Rect& viewport) const {
    return toScreen(viewport).inverse().apply(screen);
}

Canvas& createCanvas(World& world, std::string name, int sortOrder) {
    GameObject& object = world.createObject(std::move(name));
    auto& rt = object.addComponent<RectTransform>();
    auto& canvas = object.addComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    rt.sizeDelta = canvas.referenceResolution;
    return canvas;
}

}  // namespace engine
