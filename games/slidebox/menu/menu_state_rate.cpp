/*
 * Shows the rating prompt and stores the answer through PrefsCenter. Each of the three answers
 * records its status first and then changes to the level-complete screen, so the prompt always
 * closes the same way.
 */
#include "games/slidebox/menu/menu_state_rate.h"

#include "engine/core/log.h"
#include "games/slidebox/game/init_data.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "platform/url_opener.h"
#include "shell/platform/platform_tool.h"

namespace slidebox {

void MenuStateRate::Start() {
    SetShown(menuHandler.scSettings().panelRate, true);
    subscriptions_.push_back(play::Subscription::To(MenuEvents::OnBtnRateYes, [this] { ResponseYes(); }));
    subscriptions_.push_back(play::Subscription::To(MenuEvents::OnBtnRateLater, [this] { ResponseLater(); }));
    subscriptions_.push_back(play::Subscription::To(MenuEvents::OnBtnRateNo, [this] { ResponseNo(); }));
}

void MenuStateRate::ResponseYes() {
    // Stored before the store page opens, so the answer counts even when there is no address or
    // the player does not return.
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
    if (const RateData* rate = menuHandler.RateDataObj()) {
        const std::string& url = PlatformTool::IsIOS ? rate->urlIOS : rate->urlAndroid;
        if (!url.empty()) platform::UrlOpener::Open(url);
        else engine::log().warn("MenuStateRate: no store address for this platform");
    }
    // Back to the level-complete screen, as the other answers go.
    menuHandler.ChangeState(MenuStates::LevelComplete);
}

void MenuStateRate::ResponseLater() {
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::Later);
    // Keeps the number of completions at this moment as the mark to count from: answered after 7
    // completions, 7 is stored.
    PrefsCenter::SetLaterRateLevelSaved(PrefsCenter::LevelsCompleteQTY());
    menuHandler.ChangeState(MenuStates::LevelComplete);
}

void MenuStateRate::ResponseNo() {
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
    // The screen change comes last, as in the other answers, so nothing here touches this object
    // after it.
    menuHandler.ChangeState(MenuStates::LevelComplete);
}

void MenuStateRate::Stop() {
    SetShown(menuHandler.scSettings().panelRate, false);
    subscriptions_.clear();
}

}  // namespace slidebox
