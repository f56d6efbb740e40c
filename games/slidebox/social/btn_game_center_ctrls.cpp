#include "games/slidebox/social/btn_game_center_ctrls.h"

#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/social/leader_boards_ctrl.h"

namespace slidebox {

void AchievementsReportingButton::Initialize() {
    id_ = pressed_.Subscribe([this] {
        LeaderBoardsCtrl::ReportAchievements(settings_.achievements);
        if (showPage_) showPage_();
    });
}

void AchievementsReportingButton::Dispose() {
    pressed_.Unsubscribe(id_);
    id_ = 0;
}

BtnAchievsCtrl::BtnAchievsCtrl(const LeaderBoardSettings::Settings& settings)
    : AchievementsReportingButton(settings, MenuEvents::OnBtnAchievs, &LeaderBoardsCtrl::ShowAchievments) {}

BtnLeaderboardsCtrl::BtnLeaderboardsCtrl(const LeaderBoardSettings::Settings& settings)
    : AchievementsReportingButton(settings, MenuEvents::OnBtnLeaders, &LeaderBoardsCtrl::ShowLeaderboard) {}

}  // namespace slidebox
