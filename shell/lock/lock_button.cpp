/*
 * Keeps one lock state in step across the padlock image, the listeners and the settings store.
 * Awake loads the state and hooks the Button beside it; after that a click either passes straight
 * on or goes through the dialog, whose answer returns to LockFlag.
 */
#include "shell/lock/lock_button.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "engine/ui/button.h"
#include "shell/lock/lock_control.h"

void LockButton::awake() {
    auto* settings = world().system<engine::SettingsService>();
    // Without a settings service the button starts locked, as with a missing key.
    lock_flag = settings ? settings->store().getInt(LockKey, 1) != 0 : true;
    ShowLockImage();
    if (auto* button = gameObject().getComponent<engine::Button>()) {
        engine::Ref<LockButton> self(this);
        button->onClick.add([self] {
            if (auto* b = self.get()) b->OnClick();
        });
    } else {
        engine::log().warn("LockButton {} has no Button to take clicks from", gameObject().path());
    }
}

void LockButton::ShowLockImage() {
    if (auto* image = LockImage.get()) image->setActive(lock_flag);
}

void LockButton::LockFlag(bool locked) {
    // An unchanged value raises no event and writes nothing, so closing the dialog on a locked
    // button has no side effects.
    if (locked == lock_flag) return;
    lock_flag = locked;
    ShowLockImage();
    onChanged.invoke(locked);
    // Not flushed here: the state reaches the disk with the store's next flush.
    if (auto* settings = world().system<engine::SettingsService>()) settings->store().setInt(LockKey, locked ? 1 : 0);
}

void LockButton::OnClick() {
    if (!lock_flag) {
        onClick.invoke();
        return;
    }
    auto* dialog = LockControl::Instance.get();
    if (!dialog) {
        engine::log().warn("LockButton {}: no unlock dialog in this scene; the button stays locked",
                           gameObject().path());
        return;
    }
    engine::Ref<LockButton> self(this);
    dialog->Show([self](bool flag) {
        auto* b = self.get();
        if (!b) return;
        // The dialog reports true for "unlocked", the opposite of the lock flag: true becomes
        // LockFlag(false), and the click that opened the dialog is then carried out.
        b->LockFlag(!flag);
        if (!b->lock_flag) b->onClick.invoke();
    });
}
