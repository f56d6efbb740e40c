/*
 * Finds an object in window pixels by one of two paths: an active object with a RectTransform is
 * looked up by walking the UI tree, any other is projected through the main camera.
 */
#include "engine/runtime/locate.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>

namespace engine {

std::optional<Rect> uiScreenRect(World& world, const Rect& viewport, const GameObject& object) {
    std::optional<Rect> found;
    walkUi(world, viewport, [&](const UiVisit& v) {
        if (v.object != &object || found) return;
        auto* rt = object.getComponent<RectTransform>();
        Rect r = rt ? rt->rect() : Rect{};
        // If the transform flips an axis, the corners swap: (10, 50) and (30, 20) still give x 10,
        // y 20, width 20, height 30.
        Vec2 a = v.toScreen.apply(r.min()), b = v.toScreen.apply(r.max());
        found = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    });
    return found;
}

std::optional<Vec2> screenCenterOf(World& world, const Rect& viewport, const GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    if (object.getComponent<RectTransform>()) {
        if (auto r = uiScreenRect(world, viewport, object)) return r->center();
        return std::nullopt;
    }
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // The viewport is static state of Camera, so this value stays in force for later camera calls
    // too.
    camera->setViewport(viewport);
    Vec3 p = camera->worldToScreenPoint(object.position());
    return Vec2{p.x, p.y};
}

}  // namespace engine
