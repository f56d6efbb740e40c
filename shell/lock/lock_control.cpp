/*
 * Holds one pending callback between opening the dialog and the player's choice. Show stores it,
 * and a watched video or the close button takes it out, hides the panel and calls it.
 */
#include "shell/lock/lock_control.h"

#include "ads/ads_control.h"
#include "shell/feedback/not_panel_anima.h"

engine::Ref<LockControl> LockControl::Instance;

void LockControl::onEnable() {
    // Only the first enable publishes and hides; a later one would otherwise drop a waiting
    // callback.
    if (published_) return;
    published_ = true;
    Instance.reset(this);
    Hide();
}

void LockControl::Show(std::function<void(bool)> call) {
    // A second Show replaces the waiting callback without calling it.
    lock_call = std::move(call);
    if (auto* panel = LockPanel.get()) panel->setActive(true);
}

void LockControl::Hide() {
    lock_call = nullptr;
    if (auto* panel = LockPanel.get()) panel->setActive(false);
}

void LockControl::OnUnlockClick() {
    AdsControl* ads = AdsControl::Instance.get();
    if (!ads || !ads->CanReward()) {
        NotPanelAnima::Show(NoAdvertText);
        return;
    }
    engine::Ref<LockControl> self(this);
    ads->ShowReward([self](const std::string&, AdvertType type) {
        LockControl* dialog = self.get();
        if (!dialog) return;
        // The dialog and its callback stay in place here, so the player can try again.
        if (type != AdvertType::Reward) {
            NotPanelAnima::Show(FailedText);
            return;
        }
        // Taken out before Hide, which clears lock_call, and called last so that the callback
        // finds the dialog already closed.
        auto call = std::move(dialog->lock_call);
        dialog->Hide();
        if (call) call(true);
    });
}

void LockControl::OnCloseClick() {
    auto call = std::move(lock_call);
    Hide();
    if (call) call(false);
}
