/*
 * Scrolls by moving the content's local position and keeps no scroll position of its own: offset()
 * measures it from the two rectangles, and moves go through setOffset(), which clamps them to
 * range(). Dragging moves the content directly and records a velocity; after release, update()
 * carries the motion on until it dies down.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The content's rectangle in the viewport's space.
Rect contentBox(const RectTransform& content) {
    Rect r = content.rect();
    Vec3 p = content.gameObject().localPosition();
    Vec3 s = content.gameObject().localScale();
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.w * s.x, r.h * s.y};
}
}  // namespace

void ScrollRect::awake() {
    if (!viewport) viewport.reset(gameObject().getComponent<RectTransform>());
}

Vec2 ScrollRect::range() const {
    if (!content || !viewport) return {};
    Rect c = contentBox(*content), v = viewport->rect();
    return {std::max(0.0f, c.w - v.w), std::max(0.0f, c.h - v.h)};
}

// Offset 0 shows the content's top-left corner in the viewport's top-left;
// x grows as the content moves left, y as it moves up.
Vec2 ScrollRect::offset() const {
    if (!content || !viewport) return {};
    Rect c = contentBox(*content), v = viewport->rect();
    // With the viewport's top edge at y = 150 and the content's at 190, the y offset is 40.
    return {v.x - c.x, (c.y + c.h) - (v.y + v.h)};
}

void ScrollRect::setOffset(Vec2 o) {
    if (!content || !viewport) return;
    Vec2 r = range();
    // Content smaller than the viewport has a range of 0, so it is held at the top-left corner.
    o.x = std::clamp(o.x, 0.0f, r.x);
    o.y = std::clamp(o.y, 0.0f, r.y);
    Vec2 now = offset();
    Vec3 p = content->gameObject().localPosition();
    // Moves by the difference from the current offset, so the content's pivot and scale need no
    // separate handling.
    content->gameObject().setLocalPosition({p.x - (o.x - now.x), p.y + (o.y - now.y), p.z});
}

void ScrollRect::clampContent() { setOffset(offset()); }

float ScrollRect::verticalNormalizedPosition() const {
    Vec2 r = range();
    // Offset 50 in a range of 200 gives 0.75. With nothing to scroll the answer is 1, which also
    // avoids dividing by zero.
    return r.y > 0 ? 1 - offset().y / r.y : 1;
}
void ScrollRect::setVerticalNormalizedPosition(float t) {
    setOffset({offset().x, (1 - std::clamp(t, 0.0f, 1.0f)) * range().y});
}
float ScrollRect::horizontalNormalizedPosition() const {
    Vec2 r = range();
    return r.x > 0 ? offset().x / r.x : 0;
}
void ScrollRect::setHorizontalNormalizedPosition(float t) {
    setOffset({std::clamp(t, 0.0f, 1.0f) * range().x, offset().y});
}

void ScrollRect::onBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::onDrag(const PointerEvent& e) {
    Vec2 d = e.canvasDelta;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // Content follows the finger: moving it up scrolls further down the list.
    setOffset(offset() + Vec2{-d.x, d.y});
    double now = world().time().time;
    float dt = static_cast<float>(now - lastDragTime_);
    // A second event at the same time keeps the earlier velocity; a gap shorter than a frame
    // counts as a whole frame, so it cannot inflate the speed.
    if (dt > 0) velocity_ = Vec2{-d.x, d.y} / std::max(dt, world().time().deltaTime);
    lastDragTime_ = now;
}

void ScrollRect::onEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::update() {
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    float dt = world().time().deltaTime;
    setOffset(offset() + velocity_ * dt);
    // The power makes the decay independent of frame rate: two steps of half a second keep about
    // 0.367 each, together 0.135.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // The decay alone would only approach zero; below 1 unit per second the motion ends and the
    // early return above takes over.
    if (velocity_.length() < 1) velocity_ = {};
}

}  // namespace engine
