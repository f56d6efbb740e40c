/*
 * Offers a rewarded video in exchange for a hint. The return value tells only that a video was
 * requested; whether the hint is granted comes through the callback given to ShowReward.
 */
#include "shell/play/rewarded_hint.h"

#include "ads/ads_control.h"
#include "analytics/call_umeng.h"
#include "engine/core/ref.h"
#include "shell/feedback/not_panel_anima.h"

namespace play {

bool AskRewardedHint(engine::Component& owner, RewardedHint hint) {
    AdsControl* ads = AdsControl::Instance.get();
    if (!ads || !ads->CanReward()) {
        NotPanelAnima::Show("暂无广告资源!");
        return false;
    }
    if (CallUmeng* umeng = CallUmeng::Instance.get()) umeng->ClickSelfAD();
    if (hint.onStart) hint.onStart();
    // The callback may run after the owner is destroyed, so it checks this Ref before onGranted,
    // which may use the owner.
    engine::Ref<engine::Component> alive(owner);
    ads->ShowReward([alive, granted = std::move(hint.onGranted)](const std::string&, AdvertType type) {
        if (!alive) return;
        if (type != AdvertType::Reward) {
            NotPanelAnima::Show("观看广告未完成!");
            return;
        }
        if (granted) granted();
        if (CallUmeng* umeng = CallUmeng::Instance.get()) umeng->ShowSelfAD();
    });
    return true;
}

}  // namespace play
