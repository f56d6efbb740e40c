/*
 * Turns the stored completions count into a percentage for each recognised achievement and, on
 * iOS, forwards those that are complete and not yet marked unlocked in PrefsCenter.
 */
#include "games/slidebox/social/leader_boards_ctrl.h"

#include "games/slidebox/prefs/prefs_center.h"
#include "platform/game_center/game_center_service.h"
#include "shell/platform/platform_tool.h"

#include <algorithm>

namespace slidebox {

const std::vector<std::string>& LeaderBoardsCtrl::ReportedAchievementNames() {
    static const std::vector<std::string> names{"FirstLevelFinished", "10LevelsFinished", "20LevelsFinished",
                                                "40LevelsFinished", "50LevelsFinished"};
    return names;
}

void LeaderBoardsCtrl::ReportAchievements(const std::vector<AchievementData>& list) {
    const auto& names = ReportedAchievementNames();
    const int completed = PrefsCenter::LevelsCompleteQTY();
    for (const AchievementData& achievement : list) {
        if (std::find(names.begin(), names.end(), achievement.NameAchievs()) == names.end()) continue;
        // Skipping values of 0 or less also keeps the division below from dividing by zero.
        if (!PlatformTool::IsIOS || achievement.Value() <= 0) continue;  // Android sends nothing
        // With 5 levels completed and a value of 10 this passes 50, which is not sent; 12
        // completed gives 120, which is sent as 100.
        ReportProgressIOS(achievement.Id(), 100.0 * completed / achievement.Value());
    }
    PrefsCenter::SetLevelsCompleteQTY_Rep(completed);
}

void LeaderBoardsCtrl::ReportProgressIOS(const std::string& id, double percantage) {
    if (percantage < 100 || PrefsCenter::GetIsAchievUnlocked(id)) return;
    platform::GameCenterService::ReportAchievement(100.0f, id, true);
    // This mark makes later calls for the same id return early.
    PrefsCenter::SetIsAchievUnlocked(id);
}

}  // namespace slidebox
