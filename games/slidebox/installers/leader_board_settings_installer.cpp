/*
 * Reads the leaderboard identifiers and the list of achievements from one section of their
 * settings file, and binds them as a single record. The plain members go through a field table;
 * the achievements are a list, so Read walks them itself and uses a second table for each entry.
 */
#include "games/slidebox/installers/leader_board_settings_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_record.h"

namespace slidebox {

namespace {

using BoardsRecord = LeaderBoardSettings::Settings;
constexpr SettingsField<BoardsRecord> kBoardsFields[] = {
    {"doAuthenticate", &BoardsRecord::doAuthenticate},
    {"leaderboardIdIOS", &BoardsRecord::leaderboardIdIOS},
    {"leaderboardIdAndroid", &BoardsRecord::leaderboardIdAndroid},
    {"doOpenDirectly", &BoardsRecord::doOpenDirectly},
};

constexpr SettingsField<AchievementData> kAchievementFields[] = {
    {"nameAchievs", &AchievementData::nameAchievs},
    {"idIOS", &AchievementData::idIOS},
    {"idAndroid", &AchievementData::idAndroid},
    {"value", &AchievementData::value},
};

}  // namespace

void LeaderBoardSettingsInstaller::Read(const SettingsSection& file) {
    const SettingsSection boards = file.Section("leaderBoards");
    ReadRecord(boards, leaderBoards, kBoardsFields, {"achievements"});
    file.ReportUnknownMembers({"leaderBoards"});
    // The pointer leads into `boards`, which therefore has to stay alive until the loop ends.
    const nlohmann::json* list = boards.Array("achievements");
    if (!list) return;
    // Reached only when the file has a list: a missing one keeps the present achievements, while
    // an empty one removes them.
    leaderBoards.achievements.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const SettingsSection entry = boards.Element((*list)[i], i, "achievements");
        if (!entry.loaded()) continue;
        // A fresh record for each entry, so a member missing in one achievement is not filled from
        // the one before.
        AchievementData a;
        ReadRecord(entry, a, kAchievementFields);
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
