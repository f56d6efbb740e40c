/*
 * Reads the board's tuning from the game settings file and binds it as four records. Load makes an
 * installer whose records already hold their defaults, then Read lays each section of the file
 * over its own record through a field table. Two parts do not fit a table: the level-solved sound,
 * which is a path to be turned into a clip, and the editor colours, which have their own file.
 * InstallBindings then offers the records under their types, which is how GameInstaller asks for
 * them.
 */
#include "games/slidebox/installers/game_settings_installer.h"

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/res/resources.h"
#include "games/slidebox/installers/editor_settings_installer.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_record.h"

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

namespace {

// Pools are made once per scene; a pool of hundreds is already a mistake.
constexpr double kMaxPool = 1024;

using FieldRecord = GameFieldManager::Settings;
// Both ends of a range are accepted, and a value outside is refused, not clamped: "cellsQTY": 2000
// is logged and leaves the default of 64.
constexpr SettingsField<FieldRecord> kFieldManagerFields[] = {
    {"cellsQTY", &FieldRecord::cellsQTY, 0, kMaxPool},
    {"squaresQTY", &FieldRecord::squaresQTY, 0, kMaxPool},
    {"dirChangersQTY", &FieldRecord::dirChangersQTY, 0, kMaxPool},
    {"starsQTY", &FieldRecord::starsQTY, 0, kMaxPool},
    {"teleportsQTY", &FieldRecord::teleportsQTY, 0, kMaxPool},
    {"colorChangersQTY", &FieldRecord::colorChangersQTY, 0, kMaxPool},
    {"cellGap", &FieldRecord::cellGap, 0, 10},
};

using SquareRecord = SquareManager::Settings;
// The lower end of timeMove is above zero, unlike the other times, so a move of 0 seconds is
// refused while a rotation of 0 is allowed.
constexpr SettingsField<SquareRecord> kSquareManagerFields[] = {
    {"timeFaded", &SquareRecord::timeFaded, 0, 10},
    {"transparency", &SquareRecord::transparency, 0, 1},
    {"timeMove", &SquareRecord::timeMove, 0.01, 10},
    {"timeRotate", &SquareRecord::timeRotate, 0, 10},
};

using LevelRecord = LevelManager::Settings;
constexpr SettingsField<LevelRecord> kLevelManagerFields[] = {
    {"restartFlashTime", &LevelRecord::restartFlashTime, 0, 10},
    {"waitCompleteFireTime", &LevelRecord::waitCompleteFireTime, 0, 10},
    {"isCheckLevel", &LevelRecord::isCheckLevel},
};

// The level-solved sound: a clip by its resource path and a volume.
struct ClipRecord {
    // Holds the path only until Read looks the clip up; the level manager's record keeps the clip
    // itself.
    std::string sound;
    float volume = 1;
};
constexpr SettingsField<ClipRecord> kClipFields[] = {
    {"sound", &ClipRecord::sound},
    {"volume", &ClipRecord::volume, 0, 1},
};

using ControllerRecord = GameController::Settings;
constexpr SettingsField<ControllerRecord> kControllerFields[] = {
    {"waitTimeAfterCom", &ControllerRecord::waitTimeAfterCom, 0, 30},
};

}  // namespace

void GameSettingsInstaller::Read(const SettingsSection& file, const engine::Resources* resources) {
    ReadRecord(file.Section("gameFieldManager"), gameFieldManager, kFieldManagerFields);
    ReadRecord(file.Section("squareManager"), squareManager, kSquareManagerFields);
    const SettingsSection levels = file.Section("levelManager");
    // "auLvlComplete" is listed as known because it is a nested section read below; without that
    // it would be logged as ignored.
    ReadRecord(levels, levelManager, kLevelManagerFields, {"auLvlComplete"});
    const SettingsSection sound = levels.Section("auLvlComplete");
    // Seeded with the present volume, so a file without a usable "volume" writes the same value
    // back.
    ClipRecord clip{"", levelManager.auLvlComplete.Volume};
    ReadRecord(sound, clip, kClipFields);
    levelManager.auLvlComplete.Volume = clip.volume;
    // With no path or no resources the clip already in the record is left alone; a path that is
    // not found replaces it with an empty one.
    if (!clip.sound.empty() && resources) {
        levelManager.auLvlComplete.Sound = resources->loadClip(clip.sound);
        if (!levelManager.auLvlComplete.Sound)
            engine::log().error("settings {}: the sound '{}' was not found; the level-solved sound stays silent",
                                sound.where(), clip.sound);
    }
    // These colours come from another file, so an "editorSettings" member under "levelManager"
    // would be reported as unknown.
    levelManager.editorSettings = EditorSettingsInstaller::Load(resources);
    ReadRecord(file.Section("gameCtrl"), gameCtrl, kControllerFields);
    file.ReportUnknownMembers({"gameFieldManager", "squareManager", "levelManager", "gameCtrl"});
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
