#pragma once
// Button and Toggle: clickable elements that tint their target graphic to show
// hover, press and the disabled state.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

// The shared hover / press / disabled look of clickable elements.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; refreshTint(); }

    Ref<Graphic> targetGraphic;  // defaults to the Graphic on the same object
    Color normalTint{1, 1, 1, 1};
    Color hoverTint{0.95f, 0.95f, 0.95f, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.55f};
    bool pressed() const { return pressed_; }

    unsigned pointerEvents() const override {
        return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit;
    }
    void onPointerDown(const PointerEvent&) override { pressed_ = true; refreshTint(); }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; refreshTint(); }
    void onPointerEnter(const PointerEvent&) override { hovered_ = true; refreshTint(); }
    void onPointerExit(const PointerEvent&) override { hovered_ = false; refreshTint(); }

protected:
    void awake() override;
    void onDisable() override { pressed_ = hovered_ = false; refreshTint(); }
    void refreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

class Button : public Selectable {
public:
    std::string typeName() const override { return "Button"; }
    Event<> onClick;
    // Presses the button as a tap would (tests, scripts, keyboard).
    void press();
    void onPointerClick(const PointerEvent&) override { press(); }
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    std::string typeName() const override { return "Toggle"; }
    Ref<Component> checkmark;  // the object shown while on (its GameObject is toggled)
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on, bool notify = true);
    void onPointerClick(const PointerEvent&) override;

protected:
    void awake() override;

private:
    bool isOn_ = false;
};

// At most one toggle of the group is on.
class ToggleGroup : public Component {
public:
    std::string typeName() const override { return "ToggleGroup"; }
    bool allowSwitchOff = false;
    void notifyOn(Toggle& on);
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
