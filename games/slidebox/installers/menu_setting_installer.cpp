/*
 * Fills the settings records of the menu, its sound button and its screens from one settings file,
 * then binds each as an instance. The tables pair the file's keys with record fields and number
 * ranges, and Read goes through one section per table. Load returns an installer that has already
 * been through Read, so the bindings carry the file's values over the defaults.
 */
#include "games/slidebox/installers/menu_setting_installer.h"

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_record.h"

namespace slidebox {

namespace {

using HandlerRecord = MenuHandler::Settings;
// The range counts for the number alone: gapBtnLvl is a vector, whose reading ignores min and max.
// A qtyBtnInColumns of 25 is refused, so the default 4 stays.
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
constexpr SettingsField<BarRecord> kInGameFields[] = {
    {"alphaBtnTrn", &BarRecord::alphaBtnTrn, 0, 1},
    {"alphaBtnStepBack", &BarRecord::alphaBtnStepBack, 0, 1},
    {"restartFlashTime", &BarRecord::restartFlashTime, 0, 10},
};

using CompleteRecord = MenuStateLevelComplete::Settings;
// starAnimSpeed starts at 0.01, so a 0 in the file is refused and the default stays, while
// starScaler accepts 0.
constexpr SettingsField<CompleteRecord> kLevelCompleteFields[] = {
    {"starAnimSpeed", &CompleteRecord::starAnimSpeed, 0.01, 10},
    {"starScaler", &CompleteRecord::starScaler, 0, 10},
    {"durationBackAnim", &CompleteRecord::durationBackAnim, 0, 10},
    {"colorSolve", &CompleteRecord::colorSolve},
    {"colorSkipped", &CompleteRecord::colorSkipped},
};

using ChooseRecord = MenuStateLevelChoose::Settings;
// The keys must be spelt in the file exactly as here; another spelling is logged as unknown and
// the field keeps its default.
constexpr SettingsField<ChooseRecord> kLevelChooseFields[] = {
    {"passedLevel", &ChooseRecord::passedLevel},
    {"unclockedLevel", &ChooseRecord::unclockedLevel},
    {"lockedLevel", &ChooseRecord::lockedLevel},
};

}  // namespace

void MenuSettingInstaller::Read(const SettingsSection& file) {
    // A missing section reads as an empty one, so its record keeps the defaults.
    ReadRecord(file.Section("menuHandler"), menuHandler, kHandlerFields);
    // 0 is inside the file's allowed range, but a list of no buttons a row
    // has no buttons at all, so no level could be opened: one a row is the
    // smallest list that works.
    if (menuHandler.qtyBtnInColumns == 0) {
        engine::log().warn("{}: menuHandler.qtyBtnInColumns is 0; read as 1 (one level button a row)",
                           settings_paths::kMenuSettings);
        menuHandler.qtyBtnInColumns = 1;
    }
    ReadRecord(file.Section("btnSoundCtrl"), btnSoundCtrl, kSoundFields);
    ReadRecord(file.Section("preInGame"), preInGame, kPreInGameFields);
    ReadRecord(file.Section("inGame"), inGame, kInGameFields);
    ReadRecord(file.Section("levelsComplete"), levelsComplete, kLevelCompleteFields);
    ReadRecord(file.Section("levelsChoose"), levelsChoose, kLevelChooseFields);
    // Checks the top level of the file; the keys inside each section were checked by ReadRecord. A
    // section read above but left out of this list would be logged as unknown.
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
    container.BindInstance(inGame);
    container.BindInstance(levelsComplete);
    container.BindInstance(levelsChoose);
}

}  // namespace slidebox
