#pragma once
// LeaderBoardsCtrl: reports the level achievements to the game centre. Only
// iPhone builds send anything; every build remembers the completions count
// it last reported.
#include "games/slidebox/social/leader_board_settings.h"
#include "platform/game_center/game_center_service.h"

#include <string>
#include <vector>

namespace slidebox {

class LeaderBoardsCtrl {
public:
    // The achievements reported, by name.
    static const std::vector<std::string>& ReportedAchievementNames();

    // Visits the named achievements (sending their progress on iOS), then
    // LevelsCompleteQTY_Rep = LevelsCompleteQTY.
    static void ReportAchievements(const std::vector<AchievementData>& list);
    // Marks the id unlocked once the progress reaches 100 %.
    static void ReportProgressIOS(const std::string& id, double percantage);

    // The game centre's pages (a notice where the platform has none).
    static void ShowLeaderboard() { platform::GameCenterService::ShowLeaderboard(""); }
    static void ShowAchievments() { platform::GameCenterService::ShowAchievements(); }
    static void ResetAchievements() {}
    static void IncrementAchievs() {}
    static void UnlockAchievAndroid() {}
};

}  // namespace slidebox
