#pragma once
// LeaderBoardSettingsInstaller: the game-centre identifiers read from
// "Settings/LeaderBoardSettings", bound as an instance.
#include "engine/di/installer.h"
#include "games/slidebox/social/leader_board_settings.h"

#include <memory>

namespace engine { class Resources; }

namespace slidebox {

class SettingsSection;

class LeaderBoardSettingsInstaller : public engine::di::Installer {
public:
    LeaderBoardSettings::Settings leaderBoards;

    void InstallBindings(engine::di::Container& container) override;

    static std::unique_ptr<LeaderBoardSettingsInstaller> Load(const engine::Resources* resources);
    void Read(const SettingsSection& file);
};

}  // namespace slidebox
