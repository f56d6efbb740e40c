/*
 * Picks the iOS or Android identifier by PlatformTool::IsIOS, returning references into the object
 * that holds them.
 */
#include "games/slidebox/social/leader_board_settings.h"

#include "shell/platform/platform_tool.h"

namespace slidebox {

const std::string& AchievementData::Id() const { return PlatformTool::IsIOS ? idIOS : idAndroid; }

const std::string& LeaderBoardSettings::LeaderboardID() const {
    return PlatformTool::IsIOS ? settings_.leaderboardIdIOS : settings_.leaderboardIdAndroid;
}

}  // namespace slidebox
