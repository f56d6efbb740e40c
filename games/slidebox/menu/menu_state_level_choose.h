#pragma once
// The level list: passed, open and locked levels in their colours; a press
// on an open level asks the game controller to load it.
#include "engine/core/math.h"
#include "engine/di/signal.h"
#include "engine/ui/graphic.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/menu/menu_state.h"
#include "shell/play/subscription.h"

#include <string>

namespace slidebox {

class MenuStateLevelChoose : public MenuState {
public:
    struct Settings {
        engine::Color passedLevel{0.26f, 0.67f, 0.55f, 1};
        engine::Color unclockedLevel{0.16f, 0.62f, 0.56f, 1};
        engine::Color lockedLevel{0.8f, 0.78f, 0.74f, 1};
    };
    struct SceneObjSettings {
        engine::Ref<engine::Text> txtLevel;
    };
    using Factory = engine::di::Factory<MenuStateLevelChoose>;

    MenuStateLevelChoose(MenuHandler& handler, const Settings& settings, const SceneObjSettings& scene);

    LoadChoosenLevelSignal::Trigger* loadLevelTrigger = nullptr;  // filled by the container

    void Start() override;
    void Stop() override;
    void ResponseBtnLevelLoad(const std::string& text);

private:
    const Settings& settings_;
    const SceneObjSettings& scene_;
    play::Subscription levelLoad_;
};

}  // namespace slidebox
