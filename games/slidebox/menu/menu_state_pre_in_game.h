#pragma once
// The level title shown before play: "LEVEL n" over a backdrop, both fading
// away before the in-game bar takes over.
#include "engine/di/signal.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphic.h"
#include "games/slidebox/menu/menu_state.h"
#include "games/slidebox/menu/menu_state_in_game.h"

namespace slidebox {

class MenuStatePreInGame : public MenuState {
public:
    struct Settings {
        float fadingTextDuration = 0.8f;
        float fadingBackDuration = 0.4f;
    };
    struct SceneObjSettings {
        engine::Ref<engine::Image> backGround;
        engine::Ref<engine::Text> txtLevel;
    };
    using Factory = engine::di::Factory<MenuStatePreInGame>;

    MenuStatePreInGame(MenuHandler& handler, const Settings& settings, const SceneObjSettings& scene,
                       const MenuStateInGame::Settings& inGameSettings,
                       const MenuStateInGame::SceneObjSettings& inGame);

    LevelManager* levelLoader = nullptr;  // filled by the container

    void Start() override;
    void Stop() override;

private:
    const Settings& settings_;
    const SceneObjSettings& scene_;
    const MenuStateInGame::Settings& inGameSettings_;
    const MenuStateInGame::SceneObjSettings& inGame_;
    engine::TweenHandle textFade_, backFade_, toInGame_;
};

}  // namespace slidebox
