/*
 * Replays the queued input once per frame, in arrival order, as calls on UI components. A press
 * hit-tests the UI, then the world picker, and fixes the handlers for down, click and drag; later
 * moves and the release work with those same handlers until the release clears them. Hover is
 * worked out anew on each move. Typed text and keys go to the focused component, while polled keys
 * are filtered by the latest living key holder.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>

namespace engine {

// One matching bit of the mask is enough. Destroyed or inactive objects are passed over, but the
// climb goes on to their parents.
Component* findPointerHandler(GameObject* from, unsigned mask) {
    for (GameObject* o = from; o; o = o->parent()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (Component* c : o->components())
            if ((c->pointerEvents() & mask) && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

GameObject* EventSystem::raycast(World& world, Vec2 screen) const {
    GameObject* top = nullptr;
    walkUi(world, viewport_, [&](const UiVisit& v) {
        if (!v.blocksRaycasts || !v.clip.contains(screen)) return;
        auto* rt = v.object->getComponent<RectTransform>();
        if (!rt) return;
        for (Component* c : v.object->components()) {
            if (c->drawRole() != DrawRole::Graphic) continue;
            auto* g = static_cast<Graphic*>(c);
            if (!g->enabled() || !g->raycastTarget) continue;
            if (rt->rect().contains(v.toScreen.inverse().apply(screen))) {
                // The break ends only the component loop; the walk continues, so a later hit
                // replaces this one.
                top = v.object;  // later in drawing order = on top
                break;
            }
        }
    });
    return top;
}

GameObject* EventSystem::hit(World& world, Vec2 pos) const {
    if (GameObject* ui = raycast(world, pos)) return ui;
    return worldPicker_ ? worldPicker_(pos) : nullptr;
}

PointerEvent EventSystem::makeEvent(Vec2 pos, GameObject* target) const {
    PointerEvent e;
    e.position = pos;
    e.pressPosition = pressPos_;
    e.delta = pos - lastPos_;
    // Undoes the canvas scale and flips y: with a viewport 360 wide, k is 0.5 and a move of 10
    // pixels down becomes -20 canvas units.
    float k = viewport_.w > 0 ? viewport_.w / kReferenceResolution.x : 1;
    e.canvasDelta = {e.delta.x / k, -e.delta.y / k};
    e.target = target;
    return e;
}

bool EventSystem::pressedThisFrame(std::string_view key) const {
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

const Component* EventSystem::keyHolder() const {
    for (auto it = keyHolders_.rbegin(); it != keyHolders_.rend(); ++it)
        if (const Component* c = it->get()) return c;
    return nullptr;
}

bool EventSystem::keyPressed(std::string_view key) const { return !keyHolder() && pressedThisFrame(key); }

bool EventSystem::keyPressedFor(const Component& reader, std::string_view key) const {
    const Component* holder = keyHolder();
    return (!holder || holder == &reader) && pressedThisFrame(key);
}

void EventSystem::holdKeys(Component& holder) {
    // Removing the holder first avoids a duplicate entry and makes a repeated hold the latest one.
    // It also drops references that have gone null.
    releaseKeys(holder);
    keyHolders_.emplace_back(&holder);
}

void EventSystem::releaseKeys(const Component& holder) {
    std::erase_if(keyHolders_, [&](const Ref<Component>& r) { return !r || r.get() == &holder; });
}

void EventSystem::focus(Component* target) {
    Component* old = focused_.get();
    if (old == target) return;
    // Set before the callbacks run, so a callback that reads focused() sees the new target.
    focused_.reset(target);
    if (auto* t = dynamic_cast<TextInputTarget*>(old)) t->onFocusChanged(false);
    if (auto* t = dynamic_cast<TextInputTarget*>(target)) t->onFocusChanged(true);
}

void EventSystem::beforeUpdate(World& world) {
    keysThisFrame_.clear();
    pressedThisFrame_ = false;
    // Taken out before the loop, so events queued by a handler wait for the next frame instead of
    // growing the list being walked.
    auto events = std::move(pending_);
    pending_.clear();
    for (const InputEvent& e : events) {
        switch (e.kind) {
        case InputEvent::Kind::PointerDown: pointerDown(world, e.pos); break;
        case InputEvent::Kind::PointerMove: pointerMove(world, e.pos); break;
        case InputEvent::Kind::PointerUp: pointerUp(world, e.pos); break;
        case InputEvent::Kind::Key:
            keysThisFrame_.push_back(e.key);
            if (auto* t = dynamic_cast<TextInputTarget*>(focused_.get())) t->onKey(e.key);
            break;
        case InputEvent::Kind::Text:
            if (auto* t = dynamic_cast<TextInputTarget*>(focused_.get())) t->onTextInput(e.text);
            break;
        default: break;
        }
    }
}

void EventSystem::pointerDown(World& world, Vec2 pos) {
    pointer_ = lastPos_ = pressPos_ = pos;
    pressed_ = true;
    pressedThisFrame_ = true;
    dragging_ = false;
    GameObject* target = hit(world, pos);
    PointerEvent e = makeEvent(pos, target);
    // Each kind is searched separately, so one press may involve several components: a child can
    // take the click while its parent takes the drag.
    downHandler_.reset(findPointerHandler(target, kPointerDown));
    clickHandler_.reset(findPointerHandler(target, kPointerClick));
    dragHandler_.reset(findPointerHandler(target, kPointerDrag));
    // A press anywhere else than the focused entry takes the focus away.
    if (focused_ && clickHandler_.get() != focused_.get()) focus(nullptr);
    if (auto* h = downHandler_.get()) h->onPointerDown(e);
}

void EventSystem::pointerMove(World& world, Vec2 pos) {
    pointer_ = pos;
    GameObject* target = hit(world, pos);
    Component* hover = findPointerHandler(target, kPointerEnter | kPointerExit);
    if (hover != hovered_.get()) {
        if (auto* old = hovered_.get()) old->onPointerExit(makeEvent(pos, target));
        hovered_.reset(hover);
        if (hover) hover->onPointerEnter(makeEvent(pos, target));
    }
    if (pressed_) {
        // Distance is measured from the press, not the last event: with the threshold at 10, an
        // offset of (6, 8) just starts a drag. The same move then also sends onDrag.
        if (!dragging_ && dragHandler_ && (pos - pressPos_).length() >= dragThreshold) {
            dragging_ = true;
            clickHandler_.reset();  // a drag is not a tap
            if (auto* h = dragHandler_.get()) h->onBeginDrag(makeEvent(pos, target));
        }
        if (dragging_)
            if (auto* h = dragHandler_.get()) h->onDrag(makeEvent(pos, target));
    }
    // Must come last, because makeEvent takes each delta from the previous position.
    lastPos_ = pos;
}

void EventSystem::pointerUp(World& world, Vec2 pos) {
    if (!pressed_) return;
    // A release at a new position is first handled as a move, which may still begin a drag and
    // cancel the click. The release event itself then has a zero delta.
    if (!(pos == lastPos_)) pointerMove(world, pos);
    pressed_ = false;
    GameObject* target = hit(world, pos);
    PointerEvent e = makeEvent(pos, target);
    if (auto* h = downHandler_.get()) h->onPointerUp(e);
    if (dragging_)
        if (auto* h = dragHandler_.get()) h->onEndDrag(e);
    // A click needs the release to resolve to the same handler as the press; onPointerUp above
    // goes to the pressed component wherever the pointer is.
    if (auto* h = clickHandler_.get(); h && findPointerHandler(target, kPointerClick) == h) h->onPointerClick(e);
    dragging_ = false;
    downHandler_.reset();
    clickHandler_.reset();
    dragHandler_.reset();
}

}  // namespace engine
