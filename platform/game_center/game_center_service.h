#pragma once
// GameCenterService: the phone's game-centre service (Apple's Game Center).
// This build targets Android and the desktop, where there is none: every
// call is accepted and does nothing, as the Android build of the game expects.
#include <string>

namespace platform {

class GameCenterService {
public:
    static void Authenticate() {}
    static void ReportAchievement(float /*percent*/, const std::string& /*achievementId*/, bool /*showBanner*/) {}
    static void ShowAchievements() {}
    static void ResetAchievements() {}
    static void ShowLeaderboard(const std::string& /*leaderboardId*/) {}
};

}  // namespace platform
