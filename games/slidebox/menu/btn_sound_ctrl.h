#pragma once
// BtnSoundCtrl: the sound switch of the game's top bar. Its icon shows the
// switch (on: full alpha; off: the off face, dimmed); a press flips it.
#include "engine/di/signal.h"
#include "engine/ui/graphic.h"
#include "shell/play/subscription.h"

#include <string>

namespace slidebox {

class MenuHandler;

class BtnSoundCtrl : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    // An icon face: the text drawn on the icon (its child "Text").
    struct Settings {
        std::string soundOn = "声音 开";
        std::string soundOff = "声音 关";
        float alphaBtnSoundOff = 0.5f;
    };
    struct SceneSettings {
        engine::Ref<engine::Image> imgSound;
    };

    BtnSoundCtrl(const Settings& settings, const SceneSettings& scene, MenuHandler& menuHandler);

    void Initialize() override;
    void Dispose() override;
    void ResponseBtnSound();

private:
    void ShowSwitch(bool on);

    Settings settings_;
    SceneSettings scene_;
    MenuHandler& menuHandler_;
    play::Subscription sound_;
};

}  // namespace slidebox
