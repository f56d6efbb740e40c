#pragma once
// SharingSettingsInstaller: the share message's texts and store addresses
// read from "Settings/SharingSettings", bound as an instance.
#include "engine/di/installer.h"
#include "games/slidebox/social/share_settings.h"

#include <memory>

namespace engine { class Resources; }

namespace slidebox {

class SettingsSection;

class SharingSettingsInstaller : public engine::di::Installer {
public:
    ShareSettings::Settings shareSettings;

    void InstallBindings(engine::di::Container& container) override;

    static std::unique_ptr<SharingSettingsInstaller> Load(const engine::Resources* resources);
    void Read(const SettingsSection& file);
};

}  // namespace slidebox
