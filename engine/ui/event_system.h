#pragma once
// EventSystem: turns the pointer and keyboard input of a frame into UI events.
// A pointer event goes to the topmost UI element under the pointer that takes
// pointer input (a Graphic with raycastTarget), then up through its parents to
// the first object with a component that handles that event. When no UI
// element is hit, an optional world picker (2D physics) chooses the target.
#include "engine/backends/backend.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct PointerEvent {
    Vec2 position;       // window pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event, window pixels
    Vec2 canvasDelta;    // the same in canvas units (y up)
    GameObject* target = nullptr;  // the element hit
};

// A component that takes typed text and keys while it has the focus.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void onTextInput(const std::string& utf8) = 0;
    virtual void onKey(const std::string& key) = 0;
    virtual void onFocusChanged(bool focused) = 0;
};

class EventSystem : public System {
public:
    void queue(const InputEvent& event) { pending_.push_back(event); }
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    const Rect& viewport() const { return viewport_; }

    // The topmost UI object under a window point, or nullptr.
    GameObject* raycast(World& world, Vec2 screen) const;
    using WorldPicker = std::function<GameObject*(Vec2 screen)>;
    void setWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }

    // Keys pressed during this frame (SDL names: "Escape", "Return", ...).
    // While a component holds the keys, this answers false to everyone else.
    bool keyPressed(std::string_view key) const;
    // A full-screen overlay (an advert, say) holds the keys while it is up, so
    // the scene under it does not act on a key meant for the overlay (Escape
    // leaving the game behind an advert). The latest holder still alive reads
    // them through keyPressedFor; a hold ends with releaseKeys or when its
    // holder is destroyed.
    void holdKeys(Component& holder);
    void releaseKeys(const Component& holder);
    bool keyPressedFor(const Component& reader, std::string_view key) const;
    bool pointerHeld() const { return pressed_; }
    // The pointer went down during this frame (it may be up again already: a
    // quick tap on a slow frame brings both events at once).
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    Vec2 pointerPosition() const { return pointer_; }
    // Where the latest press began.
    Vec2 pointerPressPosition() const { return pressPos_; }

    void focus(Component* target);
    Component* focused() const { return focused_.get(); }

    // Drags shorter than this (window pixels) still count as taps.
    float dragThreshold = 10;

    void beforeUpdate(World& world) override;

private:
    void pointerDown(World& world, Vec2 pos);
    void pointerMove(World& world, Vec2 pos);
    void pointerUp(World& world, Vec2 pos);
    GameObject* hit(World& world, Vec2 pos) const;
    PointerEvent makeEvent(Vec2 pos, GameObject* target) const;
    bool pressedThisFrame(std::string_view key) const;
    const Component* keyHolder() const;

    std::vector<InputEvent> pending_;
    std::vector<std::string> keysThisFrame_;
    std::vector<Ref<Component>> keyHolders_;  // in the order they took hold
    Rect viewport_{0, 0, 720, 1280};  // until the runtime sets the real one
    WorldPicker worldPicker_;

    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool dragging_ = false;
    Vec2 pointer_, pressPos_, lastPos_;
    Ref<Component> downHandler_, clickHandler_, dragHandler_, hovered_;
    Ref<Component> focused_;
};

// The first component on `from` or its ancestors that handles any of `mask`.
Component* findPointerHandler(GameObject* from, unsigned mask);

}  // namespace engine
