#pragma once
// GameSettingsInstaller: the board's tuning records (pools, timings, the
// level manager's settings, the controller's wait) read from
// "Settings/GameSettings", bound as instances. The pools' builders and the
// cell materials are code: the scene sets them on `gameFieldManager`.
#include "engine/di/installer.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/game_controller.h"
#include "games/slidebox/moves/square_manager.h"

#include <memory>

namespace engine { class Resources; }

namespace slidebox {

class SettingsSection;

class GameSettingsInstaller : public engine::di::Installer {
public:
    GameFieldManager::Settings gameFieldManager = DefaultFieldSettings();
    SquareManager::Settings squareManager;
    LevelManager::Settings levelManager;
    GameController::Settings gameCtrl;

    void InstallBindings(engine::di::Container& container) override;

    // The file over the defaults; the editor colours from their own file.
    static std::unique_ptr<GameSettingsInstaller> Load(const engine::Resources* resources);
    void Read(const SettingsSection& file, const engine::Resources* resources);

    // Pool sizes the shipped levels are made for.
    static GameFieldManager::Settings DefaultFieldSettings();
};

}  // namespace slidebox
