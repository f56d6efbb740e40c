/*
 * Carries scene objects from creation through per-frame callbacks to their destruction. Two root
 * lists own the object trees, while a separate registry of raw component pointers gives step() its
 * calling order. Calls to destroy() and loadScene() only record a request, and endFrame() carries
 * it out, so each step() should be followed by endFrame(). The queues hold Refs, so an entry whose
 * target has gone in the meantime reads as null and is skipped. Removed components leave null
 * slots in the registry until endFrame() compacts it.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {

World::World() : clock_(std::make_shared<SystemClock>()) {}

World::~World() {
    // Tear everything down with the full lifecycle, scene first.
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        // destroyNow() erases from the list being emptied, so the walk goes over a separate list
        // of handles.
        std::vector<Ref<GameObject>> roots;
        for (auto& r : *list) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) { markDestroyed(*r); destroyNow(*r); }
    }
    // Systems go last, so teardown callbacks of components can still look them up through
    // system().
    systems_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    if (parent) {
        object.parent_ = parent;
        object.persistent_ = parent->root().persistent_;
        // A child added to a condemned parent is marked but not queued: it goes when the parent's
        // subtree is destroyed.
        if (parent->destroyRequested_) object.destroyRequested_ = true;
        parent->children_.push_back(std::move(owned));
    } else {
        sceneRoots_.push_back(std::move(owned));
    }
    return object;
}

void World::markDestroyed(GameObject& o) {
    o.destroyRequested_ = true;
    for (auto& c : o.components_) c->destroyRequested_ = true;
    for (auto& k : o.children_) markDestroyed(*k);
}

void World::destroy(GameObject& object) {
    // Also stops a descendant of a condemned object from being queued, since markDestroyed() has
    // flagged the whole subtree.
    if (object.destroyRequested_) return;
    markDestroyed(object);
    destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyRequested_) return;
    // Disabled now so it takes no further part in the frame; destroyed at its end.
    component.runDisable();
    component.destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void World::keepOnLoad(GameObject& object) {
    GameObject& root = object.root();
    if (root.persistent_) return;
    if (&root != &object) log().warn("{} is kept on scene loads with its whole root {}", object.path(), root.name());
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [&](auto& r) { return r.get() == &root; });
    if (it == sceneRoots_.end()) return;
    persistentRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
    // The whole subtree takes the flag, using an explicit stack instead of recursion. ownerList()
    // picks the list by the root's flag, so flag and list must change together.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->persistent_ = true;
        for (auto& k : o->children_) stack.push_back(k.get());
    }
}

std::vector<std::unique_ptr<GameObject>>& World::ownerList(const GameObject& root) {
    return root.persistent_ ? persistentRoots_ : sceneRoots_;
}

// Precondition: `root` is in the list its persistent_ flag names, as the search result is used
// unchecked. The caller receives ownership, and dropping the result frees the object.
std::unique_ptr<GameObject> World::takeRoot(GameObject& root) {
    auto& list = ownerList(root);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == &root; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void World::destroyNow(GameObject& o) {
    // Every component below hears onDisable, then onDestroy, before anything is freed.
    std::vector<GameObject*> all{&o};
    // Indexed because the vector grows while it is walked. For o with children A and B, and C
    // under A, the order is o, A, B, C: parents come before their children.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (auto& k : all[i]->children_) all.push_back(k.get());
    for (GameObject* g : all)
        for (auto& c : g->components_) c->runDisable();
    for (GameObject* g : all)
        for (auto& c : g->components_) c->runDestroy();
    for (GameObject* g : all)
        for (auto& c : g->components_) unregisterComponent(*c);
    if (o.parent_) o.parent_->detachChild(o);  // the returned owner frees it here
    else takeRoot(o);
}

void World::registerComponent(Component& c) {
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
}

void World::unregisterComponent(Component& c) {
    // Only the slot is nulled, so the other components keep their indices. The pointer comparison
    // keeps an outdated index from clearing another component's slot.
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c)
        components_[c.registryIndex_] = nullptr;
}

void World::activate(Component& c) {
    if (batchDepth_ > 0) {
        pendingActivation_.emplace_back(&c);
        return;
    }
    c.runAwake();
    c.runEnable();
}

void World::closeBatch() {
    // Only the outermost batch goes on: with two open, the first close takes the depth from 2 to 1
    // and returns.
    if (--batchDepth_ > 0) return;
    // Components created by the batch's own callbacks join the same pass.
    for (std::size_t i = 0; i < pendingActivation_.size(); ++i) {
        if (Component* c = pendingActivation_[i].get()) {
            c->runAwake();
            c->runEnable();
        }
    }
    pendingActivation_.clear();
}

void World::registerScene(int index, SceneBuilder builder) { scenes_[index] = std::move(builder); }

void World::loadScene(int index) {
    if (!hasScene(index)) {
        log().error("scene {} is not registered; staying in scene {}", index, sceneIndex_);
        return;
    }
    pendingScene_ = index;
}

void World::loadSceneNow(int index) {
    loadScene(index);
    // For an unregistered index loadScene() has only logged, so the current scene stays.
    if (pendingScene_ == index) switchScene();
}

void World::switchScene() {
    int next = pendingScene_;
    // Cleared before any callback runs, so a loadScene() made by teardown or by the builder is
    // kept for a later endFrame().
    pendingScene_ = -1;
    std::vector<Ref<GameObject>> roots;
    for (auto& r : sceneRoots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* o = r.get()) { markDestroyed(*o); destroyNow(*o); }
    sceneIndex_ = next;
    ++sceneLoads_;
    log().info("scene {} loaded", next);
    // Closes when the function returns, after the builder, so the new components awake once the
    // scene is fully built.
    Batch batch(*this);
    scenes_.at(next)(*this);
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (auto& r : sceneRoots_) out.push_back(r.get());
    for (auto& r : persistentRoots_) out.push_back(r.get());
    return out;
}

GameObject* World::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* r : roots()) {
        if (r->name() != head || r->destroyed()) continue;
        if (rest.empty()) return r;
        // Falls through to the next root on a miss: with two roots named "A", "A/B" is found even
        // if only the second has a B.
        if (GameObject* found = r->find(rest)) return found;
    }
    return nullptr;
}

void World::step(float deltaTime) {
    time_.deltaTime = deltaTime;
    time_.time += deltaTime;
    ++time_.frameCount;

    for (auto& s : systems_) s->beforeUpdate(*this);

    // New components start before their first update. A snapshot is walked so
    // components created meanwhile wait for the next frame.
    std::vector<Component*> snapshot = components_;
    // Reset here so that time reads by the systems' beforeUpdate do not count as component reads.
    timeRead_ = false;
    for (Component* c : snapshot)
        if (c && !c->started_ && c->isActiveAndEnabled()) c->runStart();
    for (Component* c : snapshot)
        if (c && c->started_ && c->isActiveAndEnabled()) c->runUpdate();
    // Saved before the routines run, so their reads and those of afterUpdate are left out of
    // componentsReadTime_.
    bool readTime = timeRead_;
    for (Component* c : snapshot)
        if (c && c->isActiveAndEnabled()) c->runRoutines(deltaTime, time_.frameCount);

    for (auto& s : systems_) s->afterUpdate(*this);

    snapshot = components_;
    timeRead_ = false;
    for (Component* c : snapshot)
        if (c && c->started_ && c->isActiveAndEnabled()) c->runLateUpdate();
    componentsReadTime_ = readTime || timeRead_;
}

bool World::systemsBusy() const {
    for (const auto& s : systems_)
        if (s->busy()) return true;
    return false;
}

void World::endFrame() {
    // Destruction callbacks may destroy more; loop until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out first, so requests made by callbacks land in the emptied member
        // and are handled by the next pass of the outer loop.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            c->runDestroy();
            unregisterComponent(*c);
            auto& list = c->object_->components_;
            // Erasing the owning pointer frees the component, so this must stay the last use of c.
            list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
    // Runs after the queues are drained, so a destroy() called by the new scene's builder waits
    // for the next endFrame(). Index 0 is a valid scene; a negative value means no request.
    if (pendingScene_ >= 0) switchScene();

    // Compact the registry once a frame instead of on every removal.
    if (std::find(components_.begin(), components_.end(), nullptr) != components_.end()) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        // unregisterComponent() depends on these indices. When [a, null, b] becomes [a, b], b
        // moves from 2 to 1; with the old index its slot would never be nulled and would dangle
        // once b is freed.
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    }
}

int World::layerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    return -1;
}

int World::addLayer(std::string name) {
    // Adding a known name returns its existing index. Layers are only appended here, so indices
    // already handed out stay valid.
    if (int existing = layerIndex(name); existing >= 0) return existing;
    layers_.push_back(std::move(name));
    return static_cast<int>(layers_.size()) - 1;
}

const std::string& World::layerName(int index) const {
    // Static because the function returns a reference, which must outlive the call for an
    // out-of-range index too.
    static const std::string unknown;
    return index >= 0 && index < static_cast<int>(layers_.size()) ? layers_[index] : unknown;
}

}  // namespace engine
