/*
 * Flips the stored sound setting on a press and redraws the icon to match. Initialize draws the
 * stored state and then subscribes; Dispose ends the subscription.
 */
#include "games/slidebox/menu/btn_sound_ctrl.h"

#include "engine/core/game_object.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_ui_helpers.h"
#include "games/slidebox/prefs/prefs_center.h"

namespace slidebox {

BtnSoundCtrl::BtnSoundCtrl(const Settings& settings, const SceneSettings& scene, MenuHandler& menuHandler)
    : settings_(settings), scene_(scene), menuHandler_(menuHandler) {}

void BtnSoundCtrl::Initialize() {
    ShowSwitch(PrefsCenter::IsSoundOn());
    sound_ = play::Subscription::To(MenuEvents::OnBtnSound, [this] { ResponseBtnSound(); });
}

void BtnSoundCtrl::Dispose() {
    // The handler holds this object's address on a process-wide signal, so it must be let go
    // before the object dies.
    sound_.reset();
}

void BtnSoundCtrl::ResponseBtnSound() {
    const bool on = !PrefsCenter::IsSoundOn();
    PrefsCenter::SetIsSoundOn(on);
    ShowSwitch(on);
}

void BtnSoundCtrl::ShowSwitch(bool on) {
    SetAlpha(scene_.imgSound, on ? 1.0f : settings_.alphaBtnSoundOff);
    engine::Image* img = scene_.imgSound.get();
    // The face is looked up by the child's name; without the image or that child the text is left
    // alone.
    engine::GameObject* face = img ? img->gameObject().findChild("Text") : nullptr;
    if (auto* text = face ? face->getComponent<engine::Text>() : nullptr)
        text->text = on ? settings_.soundOn : settings_.soundOff;
}

}  // namespace slidebox
