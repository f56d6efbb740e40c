/*
 * Implements the scene tree. An object owns its children and components through unique_ptr, while
 * parent_ is a plain back pointer and roots are owned by the World. Activity is found by walking
 * up the ancestors, and a change of it is pushed down the subtree, running the component callbacks
 * on the way. World-space transforms are computed by recursion to the root on each call, so a
 * moved ancestor shows at once. Reparenting moves the owning pointer from one list to another, so
 * the object's address stays the same.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Compared before and after the flag flips: under an inactive ancestor the flag changes but
    // nothing becomes active, and no callback may run.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (was != now) propagateActivation(now);
}

void GameObject::propagateActivation(bool nowActive) {
    // Callbacks may add components or children; walk snapshots.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    // A Ref reads as null once its component is gone, so a callback may free a later one without
    // leaving a stale pointer here.
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || activeInHierarchy() != nowActive) continue;  // changed again by a callback
        // Goes through the World so that, inside a batch, awake and enable wait until the batch
        // closes.
        if (nowActive) world_->activate(*c);
        else c->runDisable();
    }
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& k : children_) kids.emplace_back(k.get());
    // A child that is itself switched off stays inactive whatever its parent does, so its subtree
    // is skipped. So is a child that a callback moved elsewhere, since setParent() handled its
    // activity.
    for (auto& ref : kids)
        if (GameObject* k = ref.get(); k && k->active_ && k->parent_ == this) k->propagateActivation(nowActive);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_->registerComponent(c);
    // An object already marked for destruction passes the mark on, as markDestroyed() did for the
    // components it had then.
    if (destroyRequested_) c.destroyRequested_ = true;
    world_->activate(c);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (!c->destroyed()) out.push_back(c.get());
    return out;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// Hands ownership to the caller; dropping the result frees the child with its subtree. `child`
// must be a direct child of this object.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    child.parent_ = nullptr;
    return owned;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Such a move would close a cycle: the objects would own each other and the walks along
    // parent_ would never end.
    if (parent && (parent == this || parent->isDescendantOf(*this))) {
        log().error("cannot move {} under its own descendant {}", path(), parent->path());
        return;
    }
    // Read before the move, while the old parent chain still defines these values.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();

    // takeRoot() picks its list from persistent_, so that flag may change only after this line.
    std::unique_ptr<GameObject> owned = parent_ ? parent_->detachChild(*this) : world_->takeRoot(*this);
    if (parent) {
        parent_ = parent;
        persistent_ = parent->root().persistent_;
        parent->children_.push_back(std::move(owned));
    } else {
        // detachChild() has already cleared parent_, so the object is a root here.
        world_->sceneRoots_.push_back(std::move(owned));
        persistent_ = false;
    }
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // Local scale is world scale over parent scale, per axis: 6 under a parent scaled 2 gives
        // 3. On a zero axis there is no quotient, and the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActivation(nowActive);
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> me = std::move(*it);
    list.erase(it);
    // Clamped after the erase, so the index counts the siblings without this object: of four
    // children the last place is 3, and the 4 passed by setAsLastSibling() becomes 3.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(me));
}

void GameObject::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Splits off the first name and recurses on the rest: "A/B/C" looks for a child A, then for "B/C"
// below it. Children sharing a name are tried in turn, so a dead end under the first A does not
// hide a match under the second.
GameObject* GameObject::find(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& c : children_) {
        if (c->name_ != head) continue;
        if (rest.empty()) return c.get();
        if (GameObject* found = c->find(rest)) return found;
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void GameObject::setRotation(Quat world) {
    // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
    localRotation_ = parent_ ? parent_->rotation().inverse() * world : world;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate for a rotated object
// under an unevenly scaled parent.
Vec3 GameObject::lossyScale() const {
    return parent_ ? scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 GameObject::transformPoint(Vec3 local) const {
    // Scale, then rotate, then translate: local (1, 0, 0) with scale 2, no rotation and position
    // (5, 0, 0) gives (7, 0, 0). inverseTransformPoint() undoes these steps in reverse.
    Vec3 p = localRotation_.rotate(scale(local, localScale_)) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = localRotation_.inverse().rotate(p - localPosition_);
    // A zero scale has flattened the axis, so the local value cannot be recovered and reads as 0.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

}  // namespace engine
