#pragma once
// Component: behaviour attached to a scene object. The object owns it; every
// other holder uses a Ref<T>.
//
// Lifecycle, each hook at most once per transition:
//   awake      when the component first finds its object active in the hierarchy
//   onEnable   each time it becomes enabled and active
//   start      before its first frame (at the start of the next frame)
//   update     every frame while enabled and active; lateUpdate after all updates
//   onDisable  each time it stops being enabled and active (routines end here)
//   onDestroy  once, at the end of the frame it was destroyed in (if it had awoken)
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class World;
struct PointerEvent;

// Pointer events a component takes, as a bit mask (see Component::pointerEvents).
enum PointerEventMask : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerDrag = 1u << 3,  // begin drag, drag and end drag
    kPointerEnter = 1u << 4,
    kPointerExit = 1u << 5,
};

// The engine classes the renderers, the UI walk and the pointer raycast look
// for on every object in every frame. Such a class names its role when it is
// constructed and declares it (kDrawRole, with DrawRoleClass naming the class
// itself), so those lookups compare one byte where a dynamic_cast would walk
// the class hierarchy (most components are none of them). Only the class
// that declares a role passes it to Component's constructor.
enum class DrawRole : unsigned char {
    None, Sprite, Mesh, Camera, Decal, Graphic, RectTransform, CanvasGroup, RectMask, Canvas
};

// The class T declares its own role (a subclass of it does not).
template <class T>
concept DeclaresDrawRole = requires { typename T::DrawRoleClass; } && std::is_same_v<typename T::DrawRoleClass, T>;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *object_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake, on an object active in the hierarchy and not destroyed.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyRequested_; }

    // Starts a routine owned by this component; it runs until its first wait now.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    std::size_t runningRoutines() const { return routines_.size(); }

    // The name of the component's type as dumps show it.
    virtual std::string typeName() const { return "Component"; }
    DrawRole drawRole() const { return drawRole_; }

    // Pointer events this component handles (PointerEventMask bits). Events go
    // to the topmost UI element under the pointer, then up its parents to the
    // first object with a component that takes them.
    virtual unsigned pointerEvents() const { return 0; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

    // Trigger overlap reports from 2D physics.
    virtual void onTriggerEnter(Component& /*other collider*/) {}
    virtual void onTriggerExit(Component& /*other collider*/) {}

    const LifeToken& lifeToken() const { return life_; }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    explicit Component(DrawRole role) : drawRole_(role) {}

private:
    friend class GameObject;
    friend class World;

    void runAwake();
    void runEnable();
    void runDisable();
    void runStart();
    void runUpdate();
    void runLateUpdate();
    void runRoutines(float dt, long frame);
    void runDestroy();

    struct RunningRoutine {
        Routine routine;
        long startedFrame;
    };

    GameObject* object_ = nullptr;
    LifeToken life_ = makeLifeToken();
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool started_ = false;
    bool destroyRequested_ = false;
    DrawRole drawRole_ = DrawRole::None;
    long routineEpoch_ = 0;  // bumped when every routine is stopped
    std::size_t registryIndex_ = 0;  // slot in World::components_
    std::vector<RunningRoutine> routines_;
};

}  // namespace engine
