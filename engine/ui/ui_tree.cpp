/*
 * Walks the canvases depth first, handing each object's state down by value: the screen map, clip,
 * alpha and raycast flag are copied for each child, so siblings cannot affect one another. A
 * canvas starts with its own screen map and the whole viewport as clip; each level below
 * multiplies in localAffine() and narrows the clip where a mask is enabled.
 */
#include "engine/ui/ui_tree.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/masks.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine2 localAffine(const GameObject& object) {
    Vec3 p = object.localPosition();
    Quat q = object.localRotation();
    Vec3 s = object.localScale();
    // The quaternion holds the half angle, hence the factor 2: z and w both 0.707 give 45 degrees
    // from atan2 and 90 in all.
    float angle = 2 * std::atan2(q.z, q.w) / kDegToRad;  // UI objects turn about z only
    Affine2 m = Affine2::translate(p.xy());
    if (angle != 0) m = m * Affine2::rotation(angle);
    // Scale is multiplied in last, so it acts on a point first, then rotation, then translation.
    if (s.x != 1 || s.y != 1) m = m * Affine2::scaling(s.xy());
    return m;
}

namespace {

struct Walker {
    const std::function<void(const UiVisit&)>& enter;
    const std::function<void(const UiVisit&)>& leave;

    void visit(GameObject& object, UiVisit v) {
        v.object = &object;
        if (auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
            // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 gives 0.25. The
            // raycast flag, once false, stays false for the whole subtree.
            v.alpha *= group->alpha;
            v.blocksRaycasts = v.blocksRaycasts && group->blocksRaycasts;
        }
        // The visit was copied from the parent, so the parent's mask state has to be cleared;
        // otherwise each descendant of a mask would count as one too.
        v.masks = false;
        v.childClip = v.clip;
        if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
            if (auto* rt = object.getComponent<RectTransform>()) {
                Rect r = rt->rect();
                Vec2 a = v.toScreen.apply(r.min()), b = v.toScreen.apply(r.max());
                // The map to the screen may flip an axis, so the smaller coordinate is taken as
                // the corner and the size is made positive.
                Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
                v.masks = true;
                // Intersecting with the inherited clip means a nested mask can narrow the visible
                // area but not widen it.
                v.childClip = v.clip.intersect(box);
            }
        }
        if (enter) enter(v);
        Affine2 parent = v.toScreen;
        for (std::size_t i = 0; i < object.childCount(); ++i) {
            GameObject& child = object.child(i);
            // Skipping a child here drops its whole subtree, with neither enter nor leave called
            // for it.
            if (!child.activeSelf() || child.destroyed()) continue;
            UiVisit cv = v;
            cv.clip = v.childClip;
            cv.toScreen = parent * localAffine(child);
            visit(child, cv);
        }
        if (leave) leave(v);
    }
};

}  // namespace

std::vector<Canvas*> canvasesInDrawingOrder(World& world) {
    std::vector<Canvas*> canvases;
    for (GameObject* root : world.roots()) {
        if (!root->activeSelf() || root->destroyed()) continue;
        if (auto* c = root->getComponent<Canvas>(); c && c->enabled()) canvases.push_back(c);
    }
    // Stability keeps canvases of equal sort order in the order of the world's roots.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

void walkUi(World& world, const Rect& viewport, const std::function<void(const UiVisit&)>& enter,
            const std::function<void(const UiVisit&)>& leave) {
    Walker walker{enter, leave};
    for (Canvas* canvas : canvasesInDrawingOrder(world)) {
        // The canvas's map stands in for the root object's local transform, which is not
        // multiplied in here.
        UiVisit v{&canvas->gameObject(), canvas, canvas->toScreen(viewport), viewport, 1.0f, true};
        walker.visit(canvas->gameObject(), v);
    }
}

}  // namespace engine
