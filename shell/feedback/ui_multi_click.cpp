/*
 * Counts button taps by the time between them and fires once the series is long enough.
 */
#include "shell/feedback/ui_multi_click.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

void UIMultiClick::awake() {
    clicks_ = 0;
    lastClick_ = world().time().time;
    if (auto* button = gameObject().getComponent<engine::Button>()) {
        engine::Ref<UIMultiClick> self(this);
        button->onClick.add([self] {
            if (auto* s = self.get()) s->OnButtonClick();
        });
    }
}

void UIMultiClick::OnButtonClick() {
    double now = world().time().time;
    // A gap of exactly 0.5 s still continues the series; 0.6 s makes this tap number 1.
    clicks_ = now - lastClick_ > kMaxGap ? 1 : clicks_ + 1;
    lastClick_ = now;
    if (clicks_ >= ClickCount) {
        // Cleared before the listeners run, so they see a count of zero.
        clicks_ = 0;
        OnMultiClick.invoke();
    }
}
