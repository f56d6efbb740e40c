/*
 * Turns a press and a release into a swipe event on the item that was pressed. onPointerDown
 * stores the start point and the item found by itemAt; onPointerUp compares the release with that
 * start and invokes on_move. Hit tests use the raw window position, while the stored points are
 * flipped so that y grows upwards, as DirectionOf expects.
 */
#include "shell/feedback/ui_item_move.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_colliders.h"
#include "engine/ui/event_system.h"

#include <cmath>

namespace {
constexpr const char* kItemLayer = "Item";
}  // namespace

const char* ToString(UIMoveType type) {
    switch (type) {
    case UIMoveType::Left: return "Left";
    case UIMoveType::Right: return "Right";
    case UIMoveType::Up: return "Up";
    case UIMoveType::Down: return "Down";
    }
    return "?";
}

UIMoveType UIItemMove::DirectionOf(float dx, float dy) {
    // (5, -5) is a tie and gives Right. A zero move would give Left, but onPointerUp returns
    // before asking.
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? UIMoveType::Right : UIMoveType::Left;
    return dy < 0 ? UIMoveType::Down : UIMoveType::Up;
}

engine::Rect UIItemMove::contentArea() const {
    auto* events = world().system<engine::EventSystem>();
    return events ? events->viewport() : engine::Camera::viewport();
}

engine::Vec2 UIItemMove::toScreen(engine::Vec2 window) const {
    engine::Rect area = contentArea();
    // Mirrors y inside the content area: with y 100 and height 800, window y 150 becomes 750. The
    // x value is not shifted.
    return {window.x, area.y + area.h - window.y};
}

engine::GameObject* UIItemMove::itemAt(engine::Vec2 window) const {
    engine::World& w = world();
    if (w.layerIndex(kItemLayer) < 0) {
        engine::log().debug("swipe: no layer \"{}\" in this scene", kItemLayer);
        return nullptr;
    }
    const unsigned mask = engine::layerMask(w, {kItemLayer});
    // Canvases are drawn over the world: an item on one is found first,
    // through the canvas's units, at any window size.
    if (engine::Collider2D* hit = engine::overlapUiPointUnder(w, window, contentArea(), mask)) return &hit->gameObject();
    engine::Camera* camera = engine::Camera::main(w);
    if (!camera) {
        engine::log().debug("swipe: no main camera to find a world item under the press");
        return nullptr;
    }
    engine::Collider2D* hit = engine::overlapWorldPointUnder(w, *camera, window, mask);
    return hit ? &hit->gameObject() : nullptr;
}

void UIItemMove::onPointerDown(const engine::PointerEvent& e) {
    // Cleared first, so a press on empty space cannot report the item of an earlier press.
    move_obj.reset();
    start_pos = toScreen(e.position);
    if (engine::GameObject* item = itemAt(e.position)) move_obj.reset(item);
}

void UIItemMove::onPointerUp(const engine::PointerEvent& e) {
    engine::GameObject* item = move_obj.get();
    if (!item) return;
    engine::Vec2 end = toScreen(e.position);
    // The comparison is exact and there is no minimum length: any difference in position counts as
    // a swipe.
    if (end == start_pos) return;
    on_move.invoke(*item, DirectionOf(end.x - start_pos.x, end.y - start_pos.y));
}
