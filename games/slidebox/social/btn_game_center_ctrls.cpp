/*
 * Turns a button press into a report of the configured achievements followed by a call to the page
 * function given at construction. The subscription in press_ lasts from Initialize to Dispose.
 */
#include "games/slidebox/social/btn_game_center_ctrls.h"

#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/social/leader_boards_ctrl.h"

namespace slidebox {

void AchievementsReportingButton::Initialize() {
    press_ = play::Subscription::To(pressed_, [this] {
        LeaderBoardsCtrl::ReportAchievements(settings_.achievements);
        // With a null page function a press only reports.
        if (showPage_) showPage_();
    });
}

void AchievementsReportingButton::Dispose() {
    press_.reset();
}

BtnAchievsCtrl::BtnAchievsCtrl(const LeaderBoardSettings::Settings& settings)
    : AchievementsReportingButton(settings, MenuEvents::OnBtnAchievs, &LeaderBoardsCtrl::ShowAchievments) {}

BtnLeaderboardsCtrl::BtnLeaderboardsCtrl(const LeaderBoardSettings::Settings& settings)
    : AchievementsReportingButton(settings, MenuEvents::OnBtnLeaders, &LeaderBoardsCtrl::ShowLeaderboard) {}

}  // namespace slidebox
