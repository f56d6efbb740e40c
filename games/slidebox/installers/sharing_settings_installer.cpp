/*
 * Copies the share texts from one section of a settings file into a record and binds that record
 * in the container. Load runs Read on the new installer before returning it, so it is ready for
 * InstallBindings.
 */
#include "games/slidebox/installers/sharing_settings_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_record.h"

namespace slidebox {

namespace {

using ShareRecord = ShareSettings::Settings;
// A record field with no row here has no key to be looked up by, so it keeps its default.
constexpr SettingsField<ShareRecord> kShareFields[] = {
    {"reachLevel", &ShareRecord::reachLevel},
    {"gameName", &ShareRecord::gameName},
    {"hashTagGame", &ShareRecord::hashTagGame},
    {"question", &ShareRecord::question},
    {"urlAndroid", &ShareRecord::urlAndroid},
    {"urlIOS", &ShareRecord::urlIOS},
    {"nameSharedTexture", &ShareRecord::nameSharedTexture},
    {"textureExtension", &ShareRecord::textureExtension},
};

}  // namespace

void SharingSettingsInstaller::Read(const SettingsSection& file) {
    ReadRecord(file.Section("shareSettings"), shareSettings, kShareFields);
    // This checks the file's top level, so a second section must be listed here or it is logged as
    // unknown.
    file.ReportUnknownMembers({"shareSettings"});
}

std::unique_ptr<SharingSettingsInstaller> SharingSettingsInstaller::Load(const engine::Resources* resources) {
    return LoadSettingsInstaller<SharingSettingsInstaller>(resources, settings_paths::kSharingSettings);
}

void SharingSettingsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(shareSettings);
}

}  // namespace slidebox
