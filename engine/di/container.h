#pragma once
// A small dependency-injection container for one scene.
//
// Installers declare bindings; Start() then creates every single instance in
// binding order (a constructor's arguments are resolved on demand, so they
// are made first), fills the marked fields of every single once all of them
// exist (so two services may refer to each other), and calls the start-up
// hooks in binding order. Tick() calls the per-frame hooks, Dispose() the
// tear-down hooks, both in binding order; Dispose() then frees what the
// container owns, newest first.
//
// Kinds of binding:
//   BindSingle            one owned instance made by a make-function
//   BindNewComponentOnNewObject  a component on a new scene object, which lives
//                         and dies with the scene, not with the container
//   BindExisting          an object that already exists, not owned
//   BindInstance          a value (a settings record) copied into the container
//   BindFactory           a Factory<T> whose Create() makes a new T each call
//   DeclareSignal         a signal and its Trigger
// Singles become hooks only when bound WithHooks(): then the one instance is
// also called as the IInitializable / ITickable / IDisposable it is.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/di/binding_failure.h"
#include "engine/di/signal.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::di {

class Container;

namespace detail {

struct Hooks {
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    IDisposable* disposable = nullptr;
};

struct Binding {
    explicit Binding(std::type_index t) : type(t) {}
    std::type_index type;
    std::string typeName;
    void* object = nullptr;
    // Singles not yet made: makes the object, returns it (null on failure).
    std::function<void*(Container&)> make;
    // Fills marked fields once every single exists.
    std::function<void(void*, Container&)> injectFields;
    // Set when the object is also bound as the hooks it offers.
    std::function<Hooks(void*)> hooks;
    bool creating = false;
};

}  // namespace detail

// Returned by the single-instance bindings to add hooks and field injection.
template <class T>
class SingleBinding {
public:
    explicit SingleBinding(detail::Binding* binding) : binding_(binding) {}

    // The instance is also bound as the start-up, per-frame and tear-down
    // hooks it derives from; all share the one instance.
    SingleBinding& WithHooks() {
        if (!binding_) return *this;
        binding_->hooks = [](void* object) {
            T* self = static_cast<T*>(object);
            detail::Hooks h;
            if constexpr (std::is_base_of_v<IInitializable, T>) h.initializable = self;
            if constexpr (std::is_base_of_v<ITickable, T>) h.tickable = self;
            if constexpr (std::is_base_of_v<IDisposable, T>) h.disposable = self;
            return h;
        };
        return *this;
    }

    // Runs after every single exists, before any start-up hook.
    SingleBinding& WithFields(std::function<void(T&, Container&)> inject) {
        if (!binding_ || !inject) return *this;
        binding_->injectFields = [inject = std::move(inject)](void* object, Container& c) {
            inject(*static_cast<T*>(object), c);
        };
        return *this;
    }

private:
    detail::Binding* binding_;  // null when the binding was refused
};

class Container {
public:
    enum class Phase { Binding, Started, Failed, Disposed };

    explicit Container(World* world = nullptr) : world_(world) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() { Dispose(); }

    // The world scene objects are made in; null for a container without one.
    World* world() const { return world_; }
    Phase phase() const { return phase_; }

    template <class T>
    SingleBinding<T> BindSingle(std::function<std::unique_ptr<T>(Container&)> make) {
        detail::Binding* b = add(typeid(T), TypeNameOf(typeid(T)));
        if (b && make) {
            b->make = [this, make = std::move(make)](Container& c) -> void* {
                std::unique_ptr<T> made = make(c);
                T* raw = made.get();
                if (raw) keep(std::shared_ptr<void>(std::move(made)));
                return raw;
            };
        }
        return SingleBinding<T>(b);
    }

    // The object is made at Start as a root of the world's current scene and
    // lives and dies with the scene, not with the container.
    template <class T>
        requires std::is_base_of_v<Component, T>
    SingleBinding<T> BindNewComponentOnNewObject(std::string objectName) {
        return BindSingleNonOwned<T>([name = std::move(objectName)](Container& c) -> T* {
            if (!c.world()) {
                ReportBindingFailure(std::string("cannot make component '").append(TypeNameOf(typeid(T)))
                                         .append("': the container has no world"));
                return nullptr;
            }
            return &c.world()->createObject(name).template addComponent<T>();
        });
    }

    template <class T>
    SingleBinding<T> BindExisting(T& object) {
        detail::Binding* b = add(typeid(T), TypeNameOf(typeid(T)));
        if (b) b->object = &object;
        return SingleBinding<T>(b);
    }

    template <class T>
    void BindInstance(T value) {
        detail::Binding* b = add(typeid(T), TypeNameOf(typeid(T)));
        if (!b) return;
        auto owned = std::make_shared<T>(std::move(value));
        b->object = owned.get();
        keep(std::move(owned));
    }

    // Objects a factory makes belong to the caller; the container calls none
    // of their hooks. `inject` fills their marked fields after making them.
    template <class T>
    void BindFactory(std::function<std::unique_ptr<T>(Container&)> make,
                     std::function<void(T&, Container&)> inject = {}) {
        // A copy of the factory may outlive the container: it checks the
        // container's life token before touching it.
        std::weak_ptr<const char> life = life_;
        BindInstance(Factory<T>([this, life, make = std::move(make), inject = std::move(inject)]() -> std::unique_ptr<T> {
            if (life.expired() || phase_ == Phase::Failed) {
                ReportBindingFailure(std::string("factory of '").append(TypeNameOf(typeid(T)))
                                         .append("' used after its container ended"));
                return nullptr;
            }
            try {
                std::unique_ptr<T> made = make ? make(*this) : nullptr;
                if (made && inject) inject(*made, *this);
                return made;
            } catch (const ResolveError&) {
                return nullptr;  // already reported
            }
        }));
    }

    // Binds the signal and a Trigger<S> on it.
    template <class S>
    void DeclareSignal() {
        BindInstance<S>(S{});
        if (S* signal = TryResolve<S>()) BindInstance<Trigger<S>>(Trigger<S>(*signal));
    }

    // The bound object; an unbound type is reported (see binding_failure.h)
    // and ResolveError is thrown.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(resolve(typeid(T)));
    }
    // The bound object or null, without reporting anything.
    template <class T>
    T* TryResolve() {
        auto it = byType_.find(typeid(T));
        if (it == byType_.end() || phase_ == Phase::Disposed) return nullptr;
        try {
            return static_cast<T*>(resolve(typeid(T)));
        } catch (const ResolveError&) {
            return nullptr;
        }
    }

    // Makes the singles, fills fields, runs the start-up hooks. A binding that
    // cannot be honoured leaves the container Failed: no hook runs at all.
    void Start();
    // Per-frame hooks, in binding order.
    void Tick();
    // Tear-down hooks (only when started), then everything owned is freed.
    void Dispose();

private:
    // One instance the make-function hands over but the container does not own.
    template <class T>
    SingleBinding<T> BindSingleNonOwned(std::function<T*(Container&)> make) {
        detail::Binding* b = add(typeid(T), TypeNameOf(typeid(T)));
        if (b && make) b->make = [make = std::move(make)](Container& c) -> void* { return make(c); };
        return SingleBinding<T>(b);
    }

    detail::Binding* add(std::type_index type, std::string name);
    void* resolve(std::type_index type);
    void* create(detail::Binding& binding);
    void keep(std::shared_ptr<void> owned) { owned_.push_back(std::move(owned)); }
    std::string creationChain() const;

    World* world_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);  // reset by Dispose
    Phase phase_ = Phase::Binding;
    bool starting_ = false;  // bindings are closed while Start makes the singles
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::unordered_map<std::type_index, detail::Binding*> byType_;
    std::vector<std::shared_ptr<void>> owned_;  // in creation order
    std::vector<const detail::Binding*> creating_;
    template <class H>
    struct Hooked {
        H* hook;
        std::string owner;  // type name, for messages
    };
    std::vector<Hooked<IInitializable>> initializables_;
    std::vector<Hooked<ITickable>> tickables_;
    std::vector<Hooked<IDisposable>> disposables_;
};

}  // namespace engine::di
