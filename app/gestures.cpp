/*
 * Plays a gesture as one batch of input events per call to next(), until done() turns true. Once
 * sends a ready-made batch in a single frame; Path works out pointer positions frame by frame from
 * distances along a line. The tap, stroke and drag helpers all reduce to Path.
 */
#include "app/gestures.h"

#include "engine/runtime/locate.h"

#include <algorithm>

namespace {
using Kind = engine::InputEvent::Kind;

engine::InputEvent pointer(Kind kind, engine::Vec2 pos) {
    engine::InputEvent e;
    e.kind = kind;
    e.pos = pos;
    return e;
}
}  // namespace

Gesture Gesture::Once(std::vector<engine::InputEvent> events) {
    Gesture g;
    g.once_ = std::move(events);
    g.lastFrame_ = 0;
    return g;
}

Gesture Gesture::Path(std::vector<engine::Vec2> points, long steps) {
    Gesture g;
    // lastFrame_ is still -1 here, so done() holds before the first next().
    if (points.empty()) return g;  // nothing to press: done at once
    g.points_ = std::move(points);
    g.steps_ = std::max(0L, steps);
    g.reach_.push_back(0);
    for (std::size_t i = 1; i < g.points_.size(); ++i)
        g.reach_.push_back(g.reach_.back() + (g.points_[i] - g.points_[i - 1]).length());
    // With 0 steps the frames are 0 to 2: press, release, then an empty one.
    g.lastFrame_ = g.steps_ + 2;  // press, the moves, release, one frame to draw
    return g;
}

void Gesture::moveTo(engine::Vec2 at, std::vector<engine::InputEvent>& out) {
    if (at == pointer_) return;
    pointer_ = at;
    out.push_back(pointer(Kind::PointerMove, at));
}

engine::Vec2 Gesture::pointAt(double distance) {
    // segment_ only moves forward, so successive calls must not pass a smaller distance. With
    // reach_ {0, 100, 200}, distance 150 gives segment 1 and t = 0.5.
    const std::size_t last = points_.size() - 1;
    if (last == 0) return points_[0];
    while (segment_ + 1 < last && reach_[segment_ + 1] <= distance) ++segment_;
    double from = reach_[segment_], length = reach_[segment_ + 1] - from;
    // Repeated points make a zero-length segment; t = 1 avoids dividing by zero.
    double t = length > 0 ? (distance - from) / length : 1;
    if (t <= 0) return points_[segment_];
    if (t >= 1) return points_[segment_ + 1];
    return lerp(points_[segment_], points_[segment_ + 1], static_cast<float>(t));
}

std::vector<engine::InputEvent> Gesture::next() {
    std::vector<engine::InputEvent> out;
    if (done()) return out;
    const long frame = frame_++;
    if (!once_.empty() || points_.empty()) return frame == 0 ? std::move(once_) : out;
    if (frame == 0) {
        pointer_ = points_[0];
        passed_ = 1;
        out = {pointer(Kind::PointerMove, pointer_), pointer(Kind::PointerDown, pointer_)};
    } else if (frame <= steps_) {
        const double total = reach_.back();
        // The last step takes the exact total, so rounding cannot leave the pointer short of the
        // end. With corners at 0, 100 and 200 and 3 steps, frame 2 reaches 133.3: it emits the
        // corner at 100 first, then the point at 133.3.
        const double distance = frame == steps_ ? total : total * static_cast<double>(frame) / steps_;
        // Every point reached during this frame is passed on the way.
        for (; passed_ < points_.size() && reach_[passed_] <= distance; ++passed_) moveTo(points_[passed_], out);
        moveTo(pointAt(distance), out);
    } else if (frame == steps_ + 1) {
        out.push_back(pointer(Kind::PointerUp, points_.back()));
    }
    return out;
}

std::optional<Gesture> TapGesture(engine::World& world, const engine::Rect& viewport, const std::string& path,
                                  std::string& error) {
    engine::GameObject* object = world.find(path);
    if (!object) {
        error = "nothing at " + path;
        return std::nullopt;
    }
    if (!object->activeInHierarchy()) {
        error = path + " is not active";
        return std::nullopt;
    }
    auto centre = engine::screenCenterOf(world, viewport, *object);
    if (!centre) {
        error = path + " is not on screen";
        return std::nullopt;
    }
    return Gesture::Path({*centre}, 0);
}

Gesture StrokeGesture(std::vector<engine::Vec2> points, long steps) {
    // At least two steps put a position halfway along the line before the end point.
    return Gesture::Path(std::move(points), std::max(2L, steps));
}

Gesture DragGesture(engine::Vec2 from, engine::Vec2 to, long steps) { return StrokeGesture({from, to}, steps); }
