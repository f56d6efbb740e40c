#pragma once
// MenuSettingInstaller: the screens' tuning records (level list layout, sound
// button faces, the four screens' timings and colours) read from
// "Settings/MenuSettings", bound as instances.
#include "engine/di/installer.h"
#include "games/slidebox/menu/btn_sound_ctrl.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_state_in_game.h"
#include "games/slidebox/menu/menu_state_level_choose.h"
#include "games/slidebox/menu/menu_state_level_complete.h"
#include "games/slidebox/menu/menu_state_pre_in_game.h"

#include <memory>

namespace engine { class Resources; }

namespace slidebox {

class SettingsSection;

class MenuSettingInstaller : public engine::di::Installer {
public:
    MenuHandler::Settings menuHandler;
    BtnSoundCtrl::Settings btnSoundCtrl;
    MenuStatePreInGame::Settings preInGame;
    MenuStateInGame::Settings inGame;
    MenuStateLevelComplete::Settings levelsComplete;
    MenuStateLevelChoose::Settings levelsChoose;

    void InstallBindings(engine::di::Container& container) override;

    static std::unique_ptr<MenuSettingInstaller> Load(const engine::Resources* resources);
    void Read(const SettingsSection& file);
};

}  // namespace slidebox
