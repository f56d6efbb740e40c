#include "games/slidebox/installers/leader_board_settings_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_section.h"

namespace slidebox {

void LeaderBoardSettingsInstaller::Read(const SettingsSection& file) {
    const SettingsSection boards = file.Section("leaderBoards");
    boards.Read("doAuthenticate", leaderBoards.doAuthenticate);
    boards.Read("leaderboardIdIOS", leaderBoards.leaderboardIdIOS);
    boards.Read("leaderboardIdAndroid", leaderBoards.leaderboardIdAndroid);
    boards.Read("doOpenDirectly", leaderBoards.doOpenDirectly);
    const nlohmann::json* list = boards.Array("achievements");
    if (!list) return;
    leaderBoards.achievements.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const SettingsSection entry = boards.Element((*list)[i], i, "achievements");
        if (!entry.loaded()) continue;
        AchievementData a;
        entry.Read("nameAchievs", a.nameAchievs);
        entry.Read("idIOS", a.idIOS);
        entry.Read("idAndroid", a.idAndroid);
        entry.Read("value", a.value);
        leaderBoards.achievements.push_back(std::move(a));
    }
}

std::unique_ptr<LeaderBoardSettingsInstaller> LeaderBoardSettingsInstaller::Load(const engine::Resources* resources) {
    return LoadSettingsInstaller<LeaderBoardSettingsInstaller>(resources, settings_paths::kLeaderBoardSettings);
}

void LeaderBoardSettingsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(leaderBoards);
}

}  // namespace slidebox
