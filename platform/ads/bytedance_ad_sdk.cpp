/*
 * Turns calls on the advertising SDK into work for the simulation: each load is recorded and
 * queued with a callback, and each show is recorded and opens an overlay with hooks. A filled load
 * hands the listener freshly made advert objects, which the app then shows; an unfilled one ends
 * in OnError. Hooks never call a listener directly but post the call to the simulation, so no
 * listener runs inside the overlay's own code. The adverts and callbacks refer back to the SDK
 * without owning it, so it must outlive them.
 */
#include "platform/ads/bytedance_ad_sdk.h"

#include "engine/core/log.h"

namespace platform {

namespace {

// The overlay's reports as SDK events on `l`, delivered in a later frame.
template <class Listener>
AdOverlayHooks videoHooks(AdSimulation& sim, std::shared_ptr<Listener> l) {
    // Uses just the four calls both video listener interfaces share, which is why one template
    // serves both; ShowRewardVideoAd adds the completed hook itself. Each hook holds its own
    // shared_ptr, so the listener lives as long as a report may still come. A null listener drops
    // the report.
    AdOverlayHooks hooks;
    hooks.shown = [&sim, l] { sim.post([l] { if (l) l->OnAdShow(); }); };
    hooks.clicked = [&sim, l] { sim.post([l] { if (l) l->OnAdVideoBarClick(); }); };
    hooks.videoError = [&sim, l] { sim.post([l] { if (l) l->OnVideoError(); }); };
    hooks.closed = [&sim, l](bool) { sim.post([l] { if (l) l->OnAdClose(); }); };
    return hooks;
}

}  // namespace

std::shared_ptr<AdNative> BytedanceAdSdk::CreateAdNative() {
    simulation_.record("CreateAdNative");
    return std::make_shared<AdNative>(*this);
}

void AdNative::LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<IExpressAdListener> listener) {
    AdSimulation& sim = sdk_.simulation();
    sim.record("LoadExpressBannerAd", {slot.codeId});
    // The callback keeps a pointer to the SDK and not `this`, so the app may drop its AdNative
    // handle before the answer comes.
    BytedanceAdSdk* sdk = &sdk_;
    // A request for 0 or fewer adverts still yields one; a request for 3 yields three, all from a
    // single fill result.
    int count = slot.adCount < 1 ? 1 : slot.adCount;
    sim.load(AdKind::Banner, [sdk, listener, count](bool filled, const std::string& error) {
        if (!listener) return;
        if (!filled) return listener->OnError(AdSimulation::kNoFillCode, error);
        std::vector<std::shared_ptr<ExpressAd>> ads;
        for (int i = 0; i < count; ++i) ads.push_back(std::make_shared<ExpressAd>(*sdk));
        listener->OnExpressAdLoad(std::move(ads));
    });
}

void AdNative::LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<IFullScreenVideoAdListener> listener) {
    AdSimulation& sim = sdk_.simulation();
    sim.record("LoadFullScreenVideoAd", {slot.codeId});
    BytedanceAdSdk* sdk = &sdk_;
    sim.load(AdKind::Interstitial, [sdk, listener](bool filled, const std::string& error) {
        if (!listener) return;
        if (!filled) return listener->OnError(AdSimulation::kNoFillCode, error);
        listener->OnFullScreenVideoAdLoad(std::make_shared<FullScreenVideoAd>(*sdk));
        listener->OnFullScreenVideoCached();
    });
}

void AdNative::LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener) {
    AdSimulation& sim = sdk_.simulation();
    sim.record("LoadRewardVideoAd", {slot.codeId, slot.rewardName, std::to_string(slot.rewardAmount), slot.userId});
    BytedanceAdSdk* sdk = &sdk_;
    // The slot is copied because the caller's reference may be gone by the time the load is
    // answered, and the advert needs its reward name and amount later.
    sim.load(AdKind::Rewarded, [sdk, listener, slot](bool filled, const std::string& error) {
        if (!listener) return;
        if (!filled) return listener->OnError(AdSimulation::kNoFillCode, error);
        listener->OnRewardVideoAdLoad(std::make_shared<RewardVideoAd>(*sdk, slot));
        listener->OnRewardVideoCached();
    });
}

void FullScreenVideoAd::ShowFullScreenVideoAd() {
    AdSimulation& sim = sdk_.simulation();
    sim.record("ShowFullScreenVideoAd");
    OpenAdOverlay(sim.world(), AdOverlayKind::Interstitial, sim.nextHouseAd(), BytedanceAdSdk::kNetworkLabel,
                  videoHooks(sim, interaction_), sim.takeShowOutcome(AdKind::Interstitial));
}

void RewardVideoAd::ShowRewardVideoAd(bool promisesReward) {
    AdSimulation& sim = sdk_.simulation();
    sim.record("ShowRewardVideoAd", promisesReward ? std::vector<std::string>{} : std::vector<std::string>{"no reward"});
    auto l = interaction_;
    AdOverlayHooks hooks = videoHooks(sim, l);
    // Name and amount are copied into the hook, so it does not depend on the advert object still
    // existing. The hook is set whatever promisesReward says; that flag changes the record and the
    // overlay's look.
    hooks.completed = [&sim, l, name = slot_.rewardName, amount = slot_.rewardAmount] {
        // One post carries both calls, so completion comes directly before the reward.
        sim.post([l, name, amount] {
            if (!l) return;
            l->OnVideoComplete();
            l->OnRewardVerify(true, amount, name);
        });
    };
    OpenAdOverlay(sim.world(), promisesReward ? AdOverlayKind::Rewarded : AdOverlayKind::Video, sim.nextHouseAd(),
                  BytedanceAdSdk::kNetworkLabel, std::move(hooks), sim.takeShowOutcome(AdKind::Rewarded));
}

void ExpressAd::ShowExpressAd(AndroidActivity* activity, std::shared_ptr<IExpressAdInteractionListener> play,
                              std::shared_ptr<IDislikeInteractionListener> dislike) {
    AdSimulation& sim = sdk_.simulation();
    sim.record("ShowExpressAd", {std::to_string(slideIntervalMs_), activity ? "activity" : "no activity"});
    // The call is recorded before this test, so a repeated show appears in the record but opens no
    // second overlay.
    if (overlay_) return;  // already on screen
    AdOverlayHooks hooks;
    hooks.shown = [&sim, play] {
        sim.post([play] {
            if (!play) return;
            play->OnAdViewRenderSucc(720, 120);
            play->OnAdShow();
        });
    };
    hooks.clicked = [&sim, play] { sim.post([play] { if (play) play->OnAdClicked(); }); };
    // The banner's × is the player's dislike; the app decides what goes.
    hooks.closed = [&sim, dislike](bool) { sim.post([dislike] { if (dislike) dislike->OnSelected(0, "不感兴趣"); }); };
    overlay_.reset(&OpenAdOverlay(sim.world(), AdOverlayKind::Banner, sim.nextHouseAd(),
                                  BytedanceAdSdk::kNetworkLabel, std::move(hooks)));
}

void NativeAdManager::DestroyExpressAd(const std::shared_ptr<ExpressAd>& ad) {
    sdk_.simulation().record("DestroyExpressAd");
    if (!ad) return;
    // Dismiss goes through the reference, so it must come before the reset; once reset,
    // ShowExpressAd can open the banner again.
    if (auto* o = ad->overlay_.get()) o->Dismiss();
    ad->overlay_.reset();
}

}  // namespace platform
