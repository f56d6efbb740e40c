#include "games/slidebox/installers/menu_setting_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_section.h"

namespace slidebox {

void MenuSettingInstaller::Read(const SettingsSection& file) {
    const SettingsSection handler = file.Section("menuHandler");
    handler.Read("gapBtnLvl", menuHandler.gapBtnLvl);
    handler.Read("qtyBtnInColumns", menuHandler.qtyBtnInColumns, 0, 20);

    const SettingsSection sound = file.Section("btnSoundCtrl");
    sound.Read("soundOn", btnSoundCtrl.soundOn);
    sound.Read("soundOff", btnSoundCtrl.soundOff);
    sound.Read("alphaBtnSoundOff", btnSoundCtrl.alphaBtnSoundOff, 0, 1);

    const SettingsSection pre = file.Section("preInGame");
    pre.Read("fadingTextDuration", preInGame.fadingTextDuration, 0, 10);
    pre.Read("fadingBackDuration", preInGame.fadingBackDuration, 0, 10);

    const SettingsSection bar = file.Section("inGame");
    bar.Read("alphaBtnTrn", inGame.alphaBtnTrn, 0, 1);
    bar.Read("alphaBtnStepBack", inGame.alphaBtnStepBack, 0, 1);
    bar.Read("restartFlashTime", inGame.restartFlashTime, 0, 10);

    const SettingsSection complete = file.Section("levelsComplete");
    complete.Read("starAnimSpeed", levelsComplete.starAnimSpeed, 0.01f, 10);
    complete.Read("starScaler", levelsComplete.starScaler, 0, 10);
    complete.Read("durationBackAnim", levelsComplete.durationBackAnim, 0, 10);
    complete.Read("colorSolve", levelsComplete.colorSolve);
    complete.Read("colorSkipped", levelsComplete.colorSkipped);

    const SettingsSection choose = file.Section("levelsChoose");
    choose.Read("passedLevel", levelsChoose.passedLevel);
    choose.Read("unclockedLevel", levelsChoose.unclockedLevel);
    choose.Read("lockedLevel", levelsChoose.lockedLevel);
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
