#pragma once
// GameObject: a named scene object with an active flag, a layer, a transform
// (local position, rotation and scale under its parent) and its components.
// Objects are created and destroyed through the World; destruction is
// deferred to the end of the frame and takes the children along.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // True until destroy() has been asked for this object or an ancestor.
    bool destroyed() const { return destroyRequested_; }
    const LifeToken& lifeToken() const { return life_; }

    // Activity: an object is active in the hierarchy when it and all its
    // ancestors are active. Changing it runs onEnable / onDisable (and a
    // first awake) for the components below.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a root of its scene). With
    // keepWorld the world position, rotation and scale stay as they were.
    void setParent(GameObject* parent, bool keepWorld = false);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    std::vector<GameObject*> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    // A direct child by name, or a descendant by path "A/B/C" (inactive ones too).
    GameObject* findChild(std::string_view name) const;
    GameObject* find(std::string_view path) const;
    // Path from the root, names joined by "/".
    std::string path() const;
    GameObject& root();
    bool isDescendantOf(const GameObject& ancestor) const;

    // Transform (y up; rotations in degrees through Euler angles or Quat).
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { localRotation_ = q; }
    Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::fromEuler(degrees); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 lossyScale() const;
    // Maps a point from this object's local space to world space and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed()) continue;
            if constexpr (DeclaresDrawRole<T>) {
                if (c->drawRole() == T::kDrawRole) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& c : children_)
            if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (const auto& c : children_) c->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> components() const;

private:
    friend class World;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    void propagateActivation(bool nowActive);
    std::unique_ptr<GameObject> detachChild(GameObject& child);

    World* world_;
    std::string name_;
    LifeToken life_ = makeLifeToken();
    bool active_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    int layer_ = 0;

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
