#include "engine/ui/canvas_colliders.h"

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

namespace {

// Sibling indices from the root down: in drawing order, an object comes after
// every object whose path sorts before its own (a parent is a prefix).
std::vector<int> drawingPath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o->parent(); o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

bool drawnBefore(const Collider2D& a, const Collider2D& b) {
    std::vector<int> pa = drawingPath(a.gameObject()), pb = drawingPath(b.gameObject());
    if (pa != pb) return pa < pb;
    return a.serial() < b.serial();  // two colliders on one object: the later one on top
}

}  // namespace

Canvas* canvasOf(GameObject& object) {
    auto* canvas = object.root().getComponent<Canvas>();
    return canvas && canvas->enabled() ? canvas : nullptr;
}

Collider2D* overlapCanvasPoint(World& world, const Canvas& canvas, Vec2 canvasPoint, unsigned mask) {
    auto* physics = world.system<Physics2D>();
    if (!physics) return nullptr;
    // Canvas units are the canvas object's own space; its children's
    // colliders lie in the world through its transform (the identity as a rule).
    const GameObject& root = canvas.gameObject();
    Vec2 point = root.transformPoint(Vec3(canvasPoint)).xy();
    Collider2D* top = nullptr;
    for (Collider2D* hit : physics->overlapPointAll(world, point, mask)) {
        if (&hit->gameObject().root() != &root) continue;
        if (!top || drawnBefore(*top, *hit)) top = hit;
    }
    return top;
}

Collider2D* overlapCanvasPointUnder(World& world, const Canvas& canvas, Vec2 window, const Rect& viewport,
                                    unsigned mask) {
    return overlapCanvasPoint(world, canvas, canvas.screenToCanvas(window, viewport), mask);
}

Collider2D* overlapUiPointUnder(World& world, Vec2 window, const Rect& viewport, unsigned mask) {
    std::vector<Canvas*> canvases = canvasesInDrawingOrder(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Collider2D* hit = overlapCanvasPointUnder(world, **it, window, viewport, mask)) return hit;
    return nullptr;
}

Collider2D* overlapWorldPointUnder(World& world, const Camera& camera, Vec2 window, unsigned mask) {
    auto* physics = world.system<Physics2D>();
    std::optional<Vec2> point = Physics2D::planePointUnder(camera, window);
    if (!physics || !point) return nullptr;
    for (Collider2D* hit : physics->overlapPointAll(world, *point, mask))
        if (!canvasOf(hit->gameObject())) return hit;
    return nullptr;
}

}  // namespace engine
