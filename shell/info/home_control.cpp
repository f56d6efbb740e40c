/*
 * Shows one of the two hub panels as soon as both this component and the app information are
 * there, whichever arrives last.
 */
#include "shell/info/home_control.h"

#include "engine/core/world.h"
#include "shell/core/game_config.h"
#include "shell/core/game_data.h"
#include "shell/info/info_control.h"

#include <chrono>

engine::Ref<HomeControl> HomeControl::Instance;

void HomeControl::awake() {
    Instance.reset(this);
    GameData::dicGame = GameData::GameName::主页面;
}

void HomeControl::onEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    // Otherwise InfoControl::Callback calls Show once the information is in.
    if (auto* info = InfoControl::Instance.get(); info && info->IsLoad()) Show();
}

void HomeControl::Show() {
    using Days = std::chrono::duration<long long, std::ratio<86400>>;
    // The cast truncates: 3 days 23 hours after tsTime gives 3, still within kReviewDays, while 4
    // full days give 4 and rule the review panel out.
    long long days = std::chrono::duration_cast<Days>(world().clock().now() - GameConfig::tsTime).count();
    auto* info = InfoControl::Instance.get();
    bool review = days <= kReviewDays && info && info->IsVerify();
    if (NormalPanel) NormalPanel->setActive(!review);
    if (VerifyPanel) VerifyPanel->setActive(review);
}
