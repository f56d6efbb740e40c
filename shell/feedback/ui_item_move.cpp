#include "shell/feedback/ui_item_move.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

#include <cmath>
#include <optional>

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
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? UIMoveType::Right : UIMoveType::Left;
    return dy < 0 ? UIMoveType::Down : UIMoveType::Up;
}

engine::Vec2 UIItemMove::toScreen(engine::Vec2 window) const {
    auto* events = world().system<engine::EventSystem>();
    const engine::Rect& area = events ? events->viewport() : engine::Camera::viewport();
    return {window.x, area.y + area.h - window.y};
}

engine::GameObject* UIItemMove::itemAt(engine::Vec2 window) const {
    engine::World& w = world();
    if (w.layerIndex(kItemLayer) < 0) {
        engine::log().debug("swipe: no layer \"{}\" in this scene", kItemLayer);
        return nullptr;
    }
    engine::Camera* camera = engine::Camera::main(w);
    if (!camera) {
        engine::log().warn("swipe: no main camera to find the item under the press");
        return nullptr;
    }
    auto* physics = w.system<engine::Physics2D>();
    if (!physics) {
        engine::log().warn("swipe: no 2D physics to find the item under the press");
        return nullptr;
    }
    // The point of the plane the 2D items lie in, under the press.
    std::optional<engine::Vec2> point = engine::Physics2D::planePointUnder(*camera, window);
    if (!point) return nullptr;
    engine::Collider2D* hit = physics->overlapPoint(w, *point, engine::layerMask(w, {kItemLayer}));
    return hit ? &hit->gameObject() : nullptr;
}

void UIItemMove::onPointerDown(const engine::PointerEvent& e) {
    move_obj.reset();
    start_pos = toScreen(e.position);
    if (engine::GameObject* item = itemAt(e.position)) move_obj.reset(item);
}

void UIItemMove::onPointerUp(const engine::PointerEvent& e) {
    engine::GameObject* item = move_obj.get();
    if (!item) return;
    engine::Vec2 end = toScreen(e.position);
    if (end == start_pos) return;
    on_move.invoke(*item, DirectionOf(end.x - start_pos.x, end.y - start_pos.y));
}
