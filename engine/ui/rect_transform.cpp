/*
 * Derives a UI object's rectangle from its parent's each time it is asked for and stores no
 * result. rect() needs size(), size() needs parentRect(), and that calls the parent's rect(), so a
 * query climbs until it meets an object with no parent or a parent without a RectTransform. The
 * anchored position is computed from the local position, so changing the anchors or pivot leaves
 * the local position alone and changes what anchoredPosition() reports.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {

Rect RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    if (!parent) return {};
    if (auto* rt = parent->getComponent<RectTransform>()) return rt->rect();
    return {};
}

Vec2 RectTransform::size() const {
    Rect pr = parentRect();
    return Vec2{pr.w * (anchorMax.x - anchorMin.x), pr.h * (anchorMax.y - anchorMin.y)} + sizeDelta;
}

void RectTransform::setSize(Vec2 s) {
    Rect pr = parentRect();
    sizeDelta = s - Vec2{pr.w * (anchorMax.x - anchorMin.x), pr.h * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

namespace {
// The point of the parent's rectangle the anchored position is measured from.
Vec2 anchorReference(const RectTransform& rt) {
    Rect pr = rt.parentRect();
    // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and a parent
    // rectangle 200 wide from x = -100, a.x is 0.5 and the reference x is 0.
    Vec2 a = rt.anchorMin + scale(rt.anchorMax - rt.anchorMin, rt.pivot);
    return {pr.x + pr.w * a.x, pr.y + pr.h * a.y};
}
}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    return gameObject().localPosition().xy() - anchorReference(*this);
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec2 local = anchorReference(*this) + p;
    Vec3 old = gameObject().localPosition();
    gameObject().setLocalPosition({local.x, local.y, old.z});
}

void RectTransform::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-2 * inset, -2 * inset};
    // Must come last: the reference point depends on the anchors and pivot set above.
    setAnchoredPosition({0, 0});
}

RectTransform& placeRect(GameObject& object, Vec2 pos, Vec2 size) {
    auto* rt = object.getComponent<RectTransform>();
    if (!rt) rt = &object.addComponent<RectTransform>();
    rt->anchorAt({0.5f, 0.5f});
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    return *rt;
}

}  // namespace engine
