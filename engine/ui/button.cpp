/*
 * Turns interaction flags into one tint and clicks into events. The header's pointer handlers and
 * setInteractable change a flag and then call refreshTint, where disabled outranks pressed and
 * pressed outranks hovered. A toggle that goes on reports to its group, which switches the others
 * off through the same setIsOn.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"

namespace engine {

void Selectable::awake() {
    if (!targetGraphic) targetGraphic.reset(gameObject().getComponent<Graphic>());
    refreshTint();
}

void Selectable::refreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!interactable_) g->stateTint = disabledTint;
    else if (pressed_) g->stateTint = pressedTint;
    else if (hovered_) g->stateTint = hoverTint;
    else g->stateTint = normalTint;
}

void Button::press() {
    if (!interactable() || !isActiveAndEnabled()) return;
    onClick.invoke();
}

void Toggle::awake() {
    Selectable::awake();
    if (auto* c = checkmark.get()) c->gameObject().setActive(isOn_);
}

void Toggle::setIsOn(bool on, bool notify) {
    // An unchanged value raises no event, so notifyOn may call this on toggles that are already
    // off.
    if (on == isOn_) return;
    isOn_ = on;
    if (auto* c = checkmark.get()) c->gameObject().setActive(on);
    if (on)
        if (auto* g = group.get()) g->notifyOn(*this);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!interactable()) return;
    if (isOn_ && group && !group->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void ToggleGroup::notifyOn(Toggle& on) {
    for (auto& t : toggles)
        if (t && t.get() != &on) t->setIsOn(false);
}

}  // namespace engine
