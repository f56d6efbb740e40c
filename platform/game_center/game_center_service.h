#pragma once
// GameCenterService: the phone's game-centre service (Apple's Game Center).
// This build targets Android and the desktop, where there is none: reports
// are accepted and dropped, as the Android build of the game expects, and
// the pages a player asks for (achievements, leaderboard) are answered with
// a notice saying there is no game centre, so the tap does not go unanswered.
#include "platform/player_notice.h"

#include <string>

namespace platform {

class GameCenterService {
public:
    static constexpr const char* kNoAchievementsText = "本平台没有游戏中心，无法查看成就";
    static constexpr const char* kNoLeaderboardText = "本平台没有游戏中心，无法查看排行榜";

    static void Authenticate() {}
    static void ReportAchievement(float /*percent*/, const std::string& /*achievementId*/, bool /*showBanner*/) {}
    static void ShowAchievements() { PlayerNotice::Tell(kNoAchievementsText); }
    static void ResetAchievements() {}
    static void ShowLeaderboard(const std::string& /*leaderboardId*/) { PlayerNotice::Tell(kNoLeaderboardText); }
};

}  // namespace platform
