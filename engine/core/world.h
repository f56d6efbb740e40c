#pragma once
// The World: every live scene object, the current scene and the persistent
// objects that survive scene loads, the frame clock, the deferred destruction
// queue and the engine's systems (UI input, tweens, physics, ...).
//
// One frame, in order:
//   systems' beforeUpdate (input routing) -> start of new components ->
//   update -> routines -> systems' afterUpdate (tweens, physics) ->
//   lateUpdate -> [the caller renders] -> endFrame: destruction, scene switch.
#include "engine/core/clock.h"
#include "engine/core/game_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class World;

// A per-frame engine service. Systems run in the order they were added.
class System {
public:
    virtual ~System() = default;
    virtual void beforeUpdate(World&) {}
    virtual void afterUpdate(World&) {}
    // True while the system has work that coming frames must do without any
    // input (a tween playing, a transfer waiting for its answer): a window's
    // frame loop keeps stepping, and may sleep only while no system is busy.
    virtual bool busy() const { return false; }
};

struct FrameTime {
    float deltaTime = 1.0f / 30;  // seconds of this frame
    double time = 0;              // seconds since the world began
    long frameCount = 0;
    int targetFrameRate = 30;
};

// Names engine telemetry switches; all are off unless something turns them on.
struct TelemetrySwitches {
    bool telemetry = false;
    bool deviceStatistics = false;
    bool startupInitialisation = false;
    bool limitUserTracking = false;
    bool performanceReporting = false;
};

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Objects. A new object is a root of the current scene unless given a parent.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame (children and components along).
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Keeps the root of `object` alive across scene loads.
    void keepOnLoad(GameObject& object);

    // Scenes: builders registered by index; a load switches at the end of the frame.
    void registerScene(int index, SceneBuilder builder);
    bool hasScene(int index) const { return scenes_.count(index) != 0; }
    void loadScene(int index);
    // Builds a scene now, before the first frame.
    void loadSceneNow(int index);
    int sceneIndex() const { return sceneIndex_; }
    int pendingScene() const { return pendingScene_; }
    long sceneLoads() const { return sceneLoads_; }

    // Roots of the current scene, then the persistent roots.
    std::vector<GameObject*> roots() const;
    // An object by path from a root, "Canvas/Panel/Btn" (inactive ones too).
    // Roots with the same name are all searched.
    GameObject* find(std::string_view path) const;

    // Deferred activation: while a batch is open (scene and prefab builders
    // run inside one), new components are not awoken or enabled until the
    // outermost batch closes, so builders can set fields first.
    class Batch {
    public:
        explicit Batch(World& w) : world_(w) { ++world_.batchDepth_; }
        ~Batch() { world_.closeBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        World& world_;
    };

    // Runs one frame up to and including lateUpdate.
    void step(float deltaTime);
    // Ends the frame: destroys what was asked and switches scene if one was asked.
    void endFrame();

    FrameTime& time() {
        timeRead_ = true;
        return time_;
    }
    const FrameTime& time() const {
        timeRead_ = true;
        return time_;
    }
    // Whether a component's start, update or lateUpdate read the frame time
    // during the last step: something is counting time (a clock, a countdown,
    // an animation), so the next frames are due whether or not input comes.
    bool componentsReadTime() const { return componentsReadTime_; }
    // Whether any system is busy (System::busy).
    bool systemsBusy() const;
    TelemetrySwitches& telemetry() { return telemetry_; }

    Clock& clock() { return *clock_; }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
    Random& random() { return random_; }

    // Systems by type.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systemsByType_[typeid(T)] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* system() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Named layers (0 "Default" always exists); returns -1 for an unknown name.
    int layerIndex(std::string_view name) const;
    int addLayer(std::string name);
    const std::string& layerName(int index) const;

    // Every live component in creation order (for systems that scan components);
    // a component removed during this frame leaves a null slot until its end.
    const std::vector<Component*>& allComponents() const { return components_; }
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

private:
    friend class GameObject;
    friend class Component;

    void closeBatch();
    void activate(Component& c);
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void markDestroyed(GameObject& o);
    void destroyNow(GameObject& o);
    void switchScene();
    std::vector<std::unique_ptr<GameObject>>& ownerList(const GameObject& root);
    std::unique_ptr<GameObject> takeRoot(GameObject& root);

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> persistentRoots_;
    std::vector<Component*> components_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Ref<Component>> pendingActivation_;
    int batchDepth_ = 0;

    std::map<int, SceneBuilder> scenes_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    long sceneLoads_ = 0;

    FrameTime time_;
    mutable bool timeRead_ = false;
    bool componentsReadTime_ = false;
    TelemetrySwitches telemetry_;
    std::shared_ptr<Clock> clock_;
    Random random_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    std::vector<std::string> layers_{"Default"};
    bool quitRequested_ = false;
};

}  // namespace engine
