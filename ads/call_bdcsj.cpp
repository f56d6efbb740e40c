/*
 * Connects the advert façade to the ByteDance SDK, whose answers come through listener objects.
 * Each kind of advert goes round a cycle: a load request sets a loading flag, the load listener
 * clears it and stores the advert, and a show uses the stored advert. For the two video kinds, the
 * close event ends the show and starts the next load. The listeners hold no advert state
 * themselves; those that matter forward to the adapter's On... methods, which keep the flags, the
 * adverts and the callback in step.
 */
#include "ads/call_bdcsj.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "platform/android_activity.h"
#include "platform/device_id.h"

using platform::AdOrientation;
using platform::AdSlot;

namespace {

// The listeners hold the adapter by handle: a report that arrives after the
// adapter is gone is dropped.
struct AdLoadListener : platform::IExpressAdListener {
    explicit AdLoadListener(engine::Ref<CallBdcsj> a) : owner(a) {}
    engine::Ref<CallBdcsj> owner;
    // Both outcomes have to reach the adapter, since each clears bannerLoading_; while that flag
    // is set, no other banner load starts.
    void OnError(int code, const std::string& message) override {
        if (auto* o = owner.get()) o->OnBannerError(code, message);
    }
    void OnExpressAdLoad(std::vector<std::shared_ptr<platform::ExpressAd>> ads) override {
        if (auto* o = owner.get()) o->OnBannerLoaded(std::move(ads));
    }
};

// Needs no owner because these events change nothing in the adapter. Even OnAdClose is only
// logged; the stored banner is released by HideBanner.
struct ExpressAdInteractionListener : platform::IExpressAdInteractionListener {
    void OnAdClicked() override { engine::log().info("ExpressAdInteractionListener OnAdClicked"); }
    void OnAdShow() override { engine::log().info("ExpressAdInteractionListener OnAdShow"); }
    void OnAdViewRenderError(int code, const std::string& message) override {
        engine::log().info("ExpressAdInteractionListener OnAdViewRenderError: {} {}", code, message);
    }
    void OnAdViewRenderSucc(float width, float height) override {
        engine::log().info("ExpressAdInteractionListener OnAdViewRenderSucc: {} x {}", width, height);
    }
    void OnAdClose() override { engine::log().info("ExpressAdInteractionListener OnAdClose"); }
};

// Picking a reason removes the banner through the adapter, while cancelling the dialog leaves it
// on screen.
struct ExpressAdDislikeCallback : platform::IDislikeInteractionListener {
    explicit ExpressAdDislikeCallback(engine::Ref<CallBdcsj> a) : owner(a) {}
    engine::Ref<CallBdcsj> owner;
    void OnSelected(int index, const std::string& reason) override {
        engine::log().info("ExpressAdDislikeCallback OnSelected: {} {}", index, reason);
        if (auto* o = owner.get()) o->OnBannerDisliked();
    }
    void OnCancel() override { engine::log().info("ExpressAdDislikeCallback OnCancel"); }
};

// The progress arguments arrive as total, then current, and are logged the other way round: total
// 10 and current 2 read "2/10".
struct AppDownloadListener : platform::IAppDownloadListener {
    void OnIdle() override { engine::log().info("AppDownloadListener OnIdle"); }
    void OnDownloadActive(long total, long current, const std::string& file, const std::string& app) override {
        engine::log().info("AppDownloadListener OnDownloadActive: {}/{} {} {}", current, total, file, app);
    }
};

// An advert becomes available with the load report, not with the cached report, which is only
// logged.
struct FullScreenVideoListener : platform::IFullScreenVideoAdListener {
    explicit FullScreenVideoListener(engine::Ref<CallBdcsj> a) : owner(a) {}
    engine::Ref<CallBdcsj> owner;
    void OnError(int, const std::string& message) override {
        if (auto* o = owner.get()) o->OnFullScreenError(message);
    }
    void OnFullScreenVideoAdLoad(std::shared_ptr<platform::FullScreenVideoAd> ad) override {
        if (auto* o = owner.get()) o->OnFullScreenLoaded(std::move(ad));
    }
    void OnFullScreenVideoCached() override { engine::log().info("OnFullScreenVideoCached"); }
};

// Only the close matters to the adapter. A video that was completed and one that was skipped both
// end as AdvertType::Insert, reported when the advert closes.
struct FullScreenAdInteractionListener : platform::IFullScreenVideoAdInteractionListener {
    explicit FullScreenAdInteractionListener(engine::Ref<CallBdcsj> a) : owner(a) {}
    engine::Ref<CallBdcsj> owner;
    void OnAdShow() override { engine::log().info("FullScreenAd OnAdShow"); }
    void OnAdVideoBarClick() override { engine::log().info("FullScreenAd OnAdVideoBarClick"); }
    void OnAdClose() override {
        engine::log().info("FullScreenAd OnAdClose");
        if (auto* o = owner.get()) o->OnFullScreenClosed();
    }
    void OnVideoComplete() override { engine::log().info("FullScreenAd OnVideoComplete"); }
    void OnSkippedVideo() override { engine::log().info("FullScreenAd OnSkippedVideo"); }
    void OnVideoError() override { engine::log().info("FullScreenAd OnVideoError"); }
};

struct RewardLoadListener : platform::IRewardVideoAdListener {
    explicit RewardLoadListener(engine::Ref<CallBdcsj> a) : owner(a) {}
    engine::Ref<CallBdcsj> owner;
    void OnError(int, const std::string& message) override {
        if (auto* o = owner.get()) o->OnRewardError(message);
    }
    void OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) override {
        if (auto* o = owner.get()) o->OnRewardLoaded(std::move(ad));
    }
    void OnRewardVideoCached() override { engine::log().info("OnRewardVideoCached"); }
};

// Two events drive the result: OnVideoComplete reports the reward and OnAdClose ends the show. The
// others, OnRewardVerify among them, are only logged and do not change what the game is told.
struct RewardAdInteractionListener : platform::IRewardAdInteractionListener {
    explicit RewardAdInteractionListener(engine::Ref<CallBdcsj> a) : owner(a) {}
    engine::Ref<CallBdcsj> owner;
    void OnAdShow() override { engine::log().info("RewardAd OnAdShow"); }
    void OnAdVideoBarClick() override { engine::log().info("RewardAd OnAdVideoBarClick"); }
    void OnAdClose() override {
        engine::log().info("RewardAd OnAdClose");
        if (auto* o = owner.get()) o->OnRewardClosed();
    }
    void OnVideoComplete() override {
        engine::log().info("RewardAd OnVideoComplete");
        if (auto* o = owner.get()) o->OnRewardComplete();
    }
    void OnVideoError() override { engine::log().info("RewardAd OnVideoError"); }
    void OnRewardVerify(bool verify, int amount, const std::string& rewardName) override {
        engine::log().info("RewardAd OnRewardVerify: {} {} {}", verify, amount, rewardName);
    }
};

}  // namespace

void CallBdcsj::Init(const std::string& registeredName) {
    CallAdvert::Init(registeredName);
    // Start has to come first because it creates adNative; without it the three loads below return
    // at once.
    Start();
    LoadBannerAd();
    LoadFullScreenVideoAd();
    LoadRewardVideoAd();
}

// A missing activity is tolerated and the network still starts. A missing SDK leaves adNative
// unset, so no load begins, no advert is ever stored, and the Can and Show calls answer false.
void CallBdcsj::Start() {
    activity = platform::AndroidActivity::current(world());
    if (activity) activity->InitCSJ(appId);
    else engine::log().info("CallBdcsj: no Android activity in this build; the network starts without InitCSJ");
    auto* sdk = world().system<platform::BytedanceAdSdk>();
    if (!sdk) {
        engine::log().warn("CallBdcsj: the ByteDance advertising SDK is missing; this network shows nothing");
        return;
    }
    adNative = sdk->CreateAdNative();
}

// What every slot of this app asks for: deep links, 1080 × 1920 images, landscape.
AdSlot CallBdcsj::Slot(const std::string& codeId) {
    AdSlot slot;
    slot.codeId = codeId;
    slot.supportDeepLink = true;
    slot.imageAcceptedWidth = 1080;
    slot.imageAcceptedHeight = 1920;
    slot.orientation = AdOrientation::Horizontal;
    return slot;
}

void CallBdcsj::LoadBannerAd() {
    if (!adNative || bannerLoading_) return;
    // Set before the request, because the listener may report during the call. Setting it
    // afterwards would overwrite the cleared flag and block later banner loads.
    bannerLoading_ = true;
    AdSlot slot = Slot(bannerCodeId);
    slot.expressViewAcceptedWidth = engine::kReferenceResolution.x;  // the screen's width, any height
    slot.expressViewAcceptedHeight = 0;
    slot.adCount = 1;
    adNative->LoadExpressBannerAd(slot, std::make_shared<AdLoadListener>(engine::Ref<CallBdcsj>(this)));
}

// The loading check comes before the reset, so a call during a pending request changes nothing.
// Once a new request does start, the previously stored advert is let go, which keeps at most one
// per kind.
void CallBdcsj::LoadFullScreenVideoAd() {
    if (!adNative || fullScreenLoading_) return;
    fullScreenVideoAd.reset();
    fullScreenLoading_ = true;
    adNative->LoadFullScreenVideoAd(Slot(fullScreenCodeId),
                                    std::make_shared<FullScreenVideoListener>(engine::Ref<CallBdcsj>(this)));
}

void CallBdcsj::LoadRewardVideoAd() {
    if (!adNative || rewardLoading_) return;
    rewardVideoAd.reset();
    rewardLoading_ = true;
    AdSlot slot = Slot(rewardCodeId);
    slot.rewardName = "金币";
    slot.rewardAmount = 10;
    slot.userId = platform::DeviceId::Get();
    slot.mediaExtra = "media_extra";
    adNative->LoadRewardVideoAd(slot, std::make_shared<RewardLoadListener>(engine::Ref<CallBdcsj>(this)));
}

// On a miss the answer is false even if the load finishes within the call; the new advert is seen
// by the next query. A failed load is also retried from here, since the error handler only clears
// the flag.
bool CallBdcsj::CanInsert() {
    if (fullScreenVideoAd) return true;
    LoadFullScreenVideoAd();
    return false;
}

bool CallBdcsj::CanReward() {
    if (rewardVideoAd) return true;
    LoadRewardVideoAd();
    return false;
}

bool CallBdcsj::ShowInsert(AdCallback c) {
    if (!CanInsert() || !BeginShow("ShowInsert", std::move(c))) return false;
    // Taken out of the member only after BeginShow agreed, so a refused show keeps its advert.
    // Emptying the member means the same advert cannot be offered again, and the local pointer
    // keeps it alive during the show call.
    auto ad = std::move(fullScreenVideoAd);
    ad->ShowFullScreenVideoAd();
    return true;
}

bool CallBdcsj::ShowReward(AdCallback c, bool grantsReward) {
    // As the video stays in rewardVideoAd while it plays, CanReward still finds it; BeginShow is
    // what refuses to show it a second time before it closes.
    if (!CanReward() || !BeginShow("ShowReward", std::move(c))) return false;
    rewardVideoAd->ShowRewardVideoAd(grantsReward);  // kept until the next load starts
    return true;
}

// Size, position and name are not used; the width was fixed in the slot when the banner was
// requested. Without a loaded banner this starts a load and returns false, so the façade asks the
// next network. The banner does not appear by itself when that load ends: ShowBanner has to be
// called again.
bool CallBdcsj::ShowBanner(int, int, int, const std::string&) {
    if (!bannerAd) {
        LoadBannerAd();
        return false;
    }
    bannerAd->SetSlideIntervalTime(30000);
    bannerAd->ShowExpressAd(activity, std::make_shared<ExpressAdInteractionListener>(),
                            std::make_shared<ExpressAdDislikeCallback>(engine::Ref<CallBdcsj>(this)));
    return true;
}

// The SDK is told to destroy the banner while the pointer is still held, and only then is it
// dropped. The next ShowBanner therefore has to load a new one. With no banner stored, nothing
// happens, so repeated calls do no harm.
void CallBdcsj::HideBanner(const std::string&) {
    if (!bannerAd) return;
    if (auto* sdk = world().system<platform::BytedanceAdSdk>()) sdk->GetNativeAdManager().DestroyExpressAd(bannerAd);
    bannerAd.reset();
}

// This adapter offers no native adverts, so the show always declines and there is nothing to hide.
bool CallBdcsj::ShowNative(int, int, int, const std::string&) { return false; }
void CallBdcsj::HideNative(const std::string&) {}

void CallBdcsj::OnBannerLoaded(std::vector<std::shared_ptr<platform::ExpressAd>> ads) {
    // Cleared before the empty check, so that a report without adverts still allows another load.
    // Only the first advert is kept, in line with the adCount of 1 requested.
    bannerLoading_ = false;
    if (ads.empty()) return;
    bannerAd = std::move(ads.front());
}

void CallBdcsj::OnBannerError(int code, const std::string& message) {
    bannerLoading_ = false;
    engine::log().warn("AdLoadListener OnError: type {} err {}", code, message);
}

// The name is only there to fill the parameter; HideBanner does not read it.
void CallBdcsj::OnBannerDisliked() { HideBanner("Banner"); }

void CallBdcsj::OnFullScreenLoaded(std::shared_ptr<platform::FullScreenVideoAd> ad) {
    fullScreenLoading_ = false;
    if (!ad) return;
    engine::Ref<CallBdcsj> self(this);
    // The listeners are attached before the advert is stored, so any advert that CanInsert offers
    // can already report its close. Without that report the adapter would count it as open and
    // refuse later shows.
    ad->SetFullScreenVideoAdInteractionListener(std::make_shared<FullScreenAdInteractionListener>(self));
    ad->SetDownloadListener(std::make_shared<AppDownloadListener>());
    fullScreenVideoAd = std::move(ad);
}

// No new load starts here; the next CanInsert or ShowInsert does that, so a network that keeps
// failing is not asked in an endless loop.
void CallBdcsj::OnFullScreenError(const std::string& message) {
    fullScreenLoading_ = false;
    engine::log().warn("OnFullScreenError: {}", message);
}

void CallBdcsj::OnFullScreenClosed() {
    EndShow(AdvertType::Insert);
    LoadFullScreenVideoAd();
}

void CallBdcsj::OnRewardLoaded(std::shared_ptr<platform::RewardVideoAd> ad) {
    // Cleared even for a null advert, otherwise CanReward could never start another load.
    rewardLoading_ = false;
    if (!ad) return;
    engine::Ref<CallBdcsj> self(this);
    ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(self));
    ad->SetDownloadListener(std::make_shared<AppDownloadListener>());
    rewardVideoAd = std::move(ad);
}

void CallBdcsj::OnRewardError(const std::string& message) {
    rewardLoading_ = false;
    engine::log().warn("RewardLoadListener OnError: {}", message);
}

// Reports the reward as soon as the video ends, while the advert is still on screen. It stays open
// until OnRewardClosed, so no second show can begin in between.
void CallBdcsj::OnRewardComplete() { DoCallback(AdvertType::Reward); }

// After a completed video the callback is already used up, and the None given here reports
// nothing. If the player closes early, the callback is still waiting and receives None, so no
// reward is granted.
void CallBdcsj::OnRewardClosed() {
    EndShow(AdvertType::None);
    LoadRewardVideoAd();
}
