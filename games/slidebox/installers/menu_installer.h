#pragma once
// MenuInstaller: the screens' services on the scene's container object — the
// sound and game-centre buttons, the state factory and the menu handler, one
// factory per screen state, and the scene records of the screens.
#include "engine/core/component.h"
#include "engine/di/installer.h"
#include "games/slidebox/menu/btn_sound_ctrl.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_state_in_game.h"
#include "games/slidebox/menu/menu_state_level_choose.h"
#include "games/slidebox/menu/menu_state_level_complete.h"
#include "games/slidebox/menu/menu_state_pre_in_game.h"

namespace slidebox {

class MenuInstaller : public engine::Component, public engine::di::Installer {
public:
    struct StatesSceneSettings {
        MenuStatePreInGame::SceneObjSettings preInGame;
        MenuStateInGame::SceneObjSettings inGame;
        MenuStateLevelComplete::SceneObjSettings levelComplete;
        MenuStateLevelChoose::SceneObjSettings levelChoose;
    };
    struct SceneSettings {
        MenuHandler::SceneObjSettings menuHandler;
        BtnSoundCtrl::SceneSettings btnSoundCtrl;
        StatesSceneSettings states;
    };
    SceneSettings settings;

    void InstallBindings(engine::di::Container& container) override;
    std::string typeName() const override { return "MenuInstaller"; }
};

}  // namespace slidebox
