#include "games/slidebox/installers/game_settings_installer.h"

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/res/resources.h"
#include "games/slidebox/installers/editor_settings_installer.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_section.h"

namespace slidebox {

GameFieldManager::Settings GameSettingsInstaller::DefaultFieldSettings() {
    GameFieldManager::Settings s;
    s.cellsQTY = 64;
    s.squaresQTY = 12;
    s.dirChangersQTY = 12;
    s.starsQTY = 12;
    s.teleportsQTY = 6;
    s.colorChangersQTY = 6;
    s.cellGap = 0.08f;
    return s;
}

void GameSettingsInstaller::Read(const SettingsSection& file, const engine::Resources* resources) {
    // Pools are made once per scene; a pool of hundreds is already a mistake.
    constexpr std::int32_t kMaxPool = 1024;
    const SettingsSection field = file.Section("gameFieldManager");
    field.Read("cellsQTY", gameFieldManager.cellsQTY, 0, kMaxPool);
    field.Read("squaresQTY", gameFieldManager.squaresQTY, 0, kMaxPool);
    field.Read("dirChangersQTY", gameFieldManager.dirChangersQTY, 0, kMaxPool);
    field.Read("starsQTY", gameFieldManager.starsQTY, 0, kMaxPool);
    field.Read("teleportsQTY", gameFieldManager.teleportsQTY, 0, kMaxPool);
    field.Read("colorChangersQTY", gameFieldManager.colorChangersQTY, 0, kMaxPool);
    field.Read("cellGap", gameFieldManager.cellGap, 0, 10);

    const SettingsSection squares = file.Section("squareManager");
    squares.Read("timeFaded", squareManager.timeFaded, 0, 10);
    squares.Read("transparency", squareManager.transparency, 0, 1);
    squares.Read("timeMove", squareManager.timeMove, 0.01f, 10);
    squares.Read("timeRotate", squareManager.timeRotate, 0, 10);

    const SettingsSection levels = file.Section("levelManager");
    levels.Read("restartFlashTime", levelManager.restartFlashTime, 0, 10);
    levels.Read("waitCompleteFireTime", levelManager.waitCompleteFireTime, 0, 10);
    levels.Read("isCheckLevel", levelManager.isCheckLevel);
    const SettingsSection sound = levels.Section("auLvlComplete");
    std::string clipPath;
    sound.Read("sound", clipPath);
    sound.Read("volume", levelManager.auLvlComplete.Volume, 0, 1);
    if (!clipPath.empty() && resources) {
        levelManager.auLvlComplete.Sound = resources->loadClip(clipPath);
        if (!levelManager.auLvlComplete.Sound)
            engine::log().error("settings {}: the sound '{}' was not found; the level-solved sound stays silent",
                                sound.where(), clipPath);
    }
    levelManager.editorSettings = EditorSettingsInstaller::Load(resources);

    file.Section("gameCtrl").Read("waitTimeAfterCom", gameCtrl.waitTimeAfterCom, 0, 30);
}

std::unique_ptr<GameSettingsInstaller> GameSettingsInstaller::Load(const engine::Resources* resources) {
    auto installer = std::make_unique<GameSettingsInstaller>();
    installer->Read(SettingsSection::Load(resources, settings_paths::kGameSettings), resources);
    return installer;
}

void GameSettingsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(gameFieldManager);
    container.BindInstance(squareManager);
    container.BindInstance(levelManager);
    container.BindInstance(gameCtrl);
}

}  // namespace slidebox
