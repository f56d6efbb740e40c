/*
 * Reads the screens' tuning from the menu settings file into six records and binds them. Each
 * record has a field table giving the file's key, the member it sets and, for some numbers, the
 * accepted range. Read runs the tables one after another; they do not depend on each other, so a
 * faulty section leaves only its own record at the defaults.
 */
#include "games/slidebox/installers/menu_setting_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_record.h"

namespace slidebox {

namespace {

using HandlerRecord = MenuHandler::Settings;
// The column count may be 0 to 20, both included; 21 is logged and the default stays. The gap has
// no range of its own.
constexpr SettingsField<HandlerRecord> kHandlerFields[] = {
    {"gapBtnLvl", &HandlerRecord::gapBtnLvl},
    {"qtyBtnInColumns", &HandlerRecord::qtyBtnInColumns, 0, 20},
};

using SoundRecord = BtnSoundCtrl::Settings;
constexpr SettingsField<SoundRecord> kSoundFields[] = {
    {"soundOn", &SoundRecord::soundOn},
    {"soundOff", &SoundRecord::soundOff},
    {"alphaBtnSoundOff", &SoundRecord::alphaBtnSoundOff, 0, 1},
};

using PreRecord = MenuStatePreInGame::Settings;
constexpr SettingsField<PreRecord> kPreInGameFields[] = {
    {"fadingTextDuration", &PreRecord::fadingTextDuration, 0, 10},
    {"fadingBackDuration", &PreRecord::fadingBackDuration, 0, 10},
};

using BarRecord = MenuStateInGame::Settings;
// This restartFlashTime is separate from the one under "levelManager" in the game settings file;
// changing one leaves the other as it is.
constexpr SettingsField<BarRecord> kInGameFields[] = {
    {"alphaBtnTrn", &BarRecord::alphaBtnTrn, 0, 1},
    {"alphaBtnStepBack", &BarRecord::alphaBtnStepBack, 0, 1},
    {"restartFlashTime", &BarRecord::restartFlashTime, 0, 10},
};

using CompleteRecord = MenuStateLevelComplete::Settings;
// The speed must be at least 0.01, so 0 is refused, while a scaler or duration of 0 is accepted.
constexpr SettingsField<CompleteRecord> kLevelCompleteFields[] = {
    {"starAnimSpeed", &CompleteRecord::starAnimSpeed, 0.01, 10},
    {"starScaler", &CompleteRecord::starScaler, 0, 10},
    {"durationBackAnim", &CompleteRecord::durationBackAnim, 0, 10},
    {"colorSolve", &CompleteRecord::colorSolve},
    {"colorSkipped", &CompleteRecord::colorSkipped},
};

using ChooseRecord = MenuStateLevelChoose::Settings;
// Keys are compared letter for letter with the file. Renaming one here alone leaves its field at
// the default and has the file's member logged as ignored.
constexpr SettingsField<ChooseRecord> kLevelChooseFields[] = {
    {"passedLevel", &ChooseRecord::passedLevel},
    {"unclockedLevel", &ChooseRecord::unclockedLevel},
    {"lockedLevel", &ChooseRecord::lockedLevel},
};

}  // namespace

void MenuSettingInstaller::Read(const SettingsSection& file) {
    ReadRecord(file.Section("menuHandler"), menuHandler, kHandlerFields);
    ReadRecord(file.Section("btnSoundCtrl"), btnSoundCtrl, kSoundFields);
    ReadRecord(file.Section("preInGame"), preInGame, kPreInGameFields);
    ReadRecord(file.Section("inGame"), inGame, kInGameFields);
    ReadRecord(file.Section("levelsComplete"), levelsComplete, kLevelCompleteFields);
    ReadRecord(file.Section("levelsChoose"), levelsChoose, kLevelChooseFields);
    // Must list each section read above; one left out would be read and still be reported as
    // ignored.
    file.ReportUnknownMembers(
        {"menuHandler", "btnSoundCtrl", "preInGame", "inGame", "levelsComplete", "levelsChoose"});
}

std::unique_ptr<MenuSettingInstaller> MenuSettingInstaller::Load(const engine::Resources* resources) {
    return LoadSettingsInstaller<MenuSettingInstaller>(resources, settings_paths::kMenuSettings);
}

void MenuSettingInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(menuHandler);
    container.BindInstance(btnSoundCtrl);
    container.BindInstance(preInGame);
    // Resolved by three screens: the in-game one, the one before it and the level-complete one.
    container.BindInstance(inGame);
    container.BindInstance(levelsComplete);
    container.BindInstance(levelsChoose);
}

}  // namespace slidebox
