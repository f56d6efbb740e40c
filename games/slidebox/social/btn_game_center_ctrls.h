#pragma once
// The achievements and leaderboards buttons of the level list. On this
// platform both report the achievements (which stores the completions count
// last reported); the game centre's page they ask for answers with a notice
// that the platform has none.
#include "engine/di/signal.h"
#include "games/slidebox/social/leader_board_settings.h"
#include "shell/play/subscription.h"

namespace slidebox {

// Listens to one button's event while the scene's services run: reports the
// achievements, then shows the button's game-centre page.
class AchievementsReportingButton : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    AchievementsReportingButton(const LeaderBoardSettings::Settings& settings, engine::di::Signal<>& pressed,
                                void (*showPage)())
        : settings_(settings), pressed_(pressed), showPage_(showPage) {}

private:
    LeaderBoardSettings::Settings settings_;
    engine::di::Signal<>& pressed_;
    void (*showPage_)();
    play::Subscription press_;
};

class BtnAchievsCtrl : public AchievementsReportingButton {
public:
    explicit BtnAchievsCtrl(const LeaderBoardSettings::Settings& settings);
};

class BtnLeaderboardsCtrl : public AchievementsReportingButton {
public:
    explicit BtnLeaderboardsCtrl(const LeaderBoardSettings::Settings& settings);
};

}  // namespace slidebox
