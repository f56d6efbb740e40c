#include "games/slidebox/installers/sharing_settings_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_section.h"

namespace slidebox {

void SharingSettingsInstaller::Read(const SettingsSection& file) {
    const SettingsSection share = file.Section("shareSettings");
    share.Read("reachLevel", shareSettings.reachLevel);
    share.Read("gameName", shareSettings.gameName);
    share.Read("hashTagGame", shareSettings.hashTagGame);
    share.Read("question", shareSettings.question);
    share.Read("urlAndroid", shareSettings.urlAndroid);
    share.Read("urlIOS", shareSettings.urlIOS);
    share.Read("nameSharedTexture", shareSettings.nameSharedTexture);
    share.Read("textureExtension", shareSettings.textureExtension);
}

std::unique_ptr<SharingSettingsInstaller> SharingSettingsInstaller::Load(const engine::Resources* resources) {
    return LoadSettingsInstaller<SharingSettingsInstaller>(resources, settings_paths::kSharingSettings);
}

void SharingSettingsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(shareSettings);
}

}  // namespace slidebox
