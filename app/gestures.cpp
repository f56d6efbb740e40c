#include "app/gestures.h"

#include "engine/runtime/locate.h"

namespace {
engine::InputEvent pointer(engine::InputEvent::Kind kind, engine::Vec2 pos) {
    engine::InputEvent e;
    e.kind = kind;
    e.pos = pos;
    return e;
}
using Kind = engine::InputEvent::Kind;
}  // namespace

FrameInput TapGesture(engine::World& world, const engine::Rect& viewport, const std::string& path,
                      std::string& error) {
    engine::GameObject* object = world.find(path);
    if (!object) {
        error = "nothing at " + path;
        return {};
    }
    if (!object->activeInHierarchy()) {
        error = path + " is not active";
        return {};
    }
    auto centre = engine::screenCenterOf(world, viewport, *object);
    if (!centre) {
        error = path + " is not on screen";
        return {};
    }
    return {{pointer(Kind::PointerMove, *centre), pointer(Kind::PointerDown, *centre)},
            {pointer(Kind::PointerUp, *centre)},
            {}};
}

FrameInput DragGesture(engine::Vec2 from, engine::Vec2 to, long steps) {
    steps = std::max(2L, steps);
    FrameInput frames;
    frames.push_back({pointer(Kind::PointerMove, from), pointer(Kind::PointerDown, from)});
    for (long i = 1; i <= steps; ++i)
        frames.push_back({pointer(Kind::PointerMove, lerp(from, to, static_cast<float>(i) / steps))});
    frames.push_back({pointer(Kind::PointerUp, to)});
    frames.push_back({});
    return frames;
}
