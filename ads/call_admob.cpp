/*
 * Lets the advert façade use the AdMob SDK, which reports back through named events. Init copies
 * the ad-unit ids, subscribes to the events, starts the SDK and requests the first adverts. A show
 * checks readiness, stores the callback through BeginShow and then calls the SDK; the event
 * handlers later settle that callback and load the next advert. The SDK is looked up at each use
 * and may be null, in which case nothing is shown.
 */
#include "ads/call_admob.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/ads/admob_sdk.h"
#include "shell/core/app_settings.h"

platform::AdmobSdk* CallAdmob::sdk() const { return world().system<platform::AdmobSdk>(); }

void CallAdmob::Init(const std::string& registeredName) {
    CallAdvert::Init(registeredName);
    const AppSettings& settings = AppSettings::current();
    bannerId = settings.admobBannerId;
    interstitialId = settings.admobInterstitialId;
    rewardedId = settings.admobRewardedId;
    nativeId = settings.admobRewardedId;
    platform::AdmobSdk* s = sdk();
    if (!s) {
        engine::log().warn("CallAdmob: the AdMob SDK is missing; this network shows nothing");
        return;
    }
    // The handlers are attached before initSDK and the first loads, so events raised during those
    // calls are not missed.
    Subscribe(*s);
    s->initSDK({.isTesting = false,
                .isAppMuted = true,
                .isUnderAgeOfConsent = false,
                .appVolume = 100,
                .maxAdContentRating = "G",
                .keywords = {"diagram", "league", "brambling"}});
    s->loadInterstitial(interstitialId);
    s->loadRewardedVideo(rewardedId);
}

void CallAdmob::Subscribe(platform::AdmobSdk& s) {
    // A second Init must not add the handlers again, or each event would be handled twice. When
    // the SDK was missing the flag stays false, so a later Init can still subscribe.
    if (subscribed_) return;
    subscribed_ = true;
    engine::Ref<CallAdmob> self(this);
    using Handler = void (CallAdmob::*)(const std::string&, const std::string&);
    auto relay = [self](Handler handler) {
        return [self, handler](const std::string& eventName, const std::string& msg) {
            if (auto* a = self.get()) (a->*handler)(eventName, msg);
        };
    };
    s.interstitialEventHandler.add(relay(&CallAdmob::onInsertEvent));
    s.rewardedVideoEventHandler.add(relay(&CallAdmob::onRewardEvent));
    s.bannerEventHandler.add(relay(&CallAdmob::onBannerEvent));
    s.nativeBannerEventHandler.add(relay(&CallAdmob::onNativeEvent));
}

// The SDK keeps the adverts; an unready kind is asked to load.
bool CallAdmob::Ready(bool rewarded) {
    platform::AdmobSdk* s = sdk();
    if (!s) return false;
    bool ready = rewarded ? s->isRewardedVideoReady() : s->isInterstitialReady();
    if (ready) return true;
    if (rewarded) s->loadRewardedVideo(rewardedId);
    else s->loadInterstitial(interstitialId);
    // Asked again because the load may have finished within the call; the advert then counts at
    // once instead of at the next request.
    return rewarded ? s->isRewardedVideoReady() : s->isInterstitialReady();
}

bool CallAdmob::Show(bool rewarded, AdCallback c, bool grantsReward) {
    platform::AdmobSdk* s = sdk();
    if (!s || !Ready(rewarded)) return false;
    // Readiness is checked before this, because BeginShow marks the advert as open and only a
    // close event clears that. The SDK is called after it, so the callback is in place even if
    // events arrive during the show call.
    if (!BeginShow(rewarded ? "ShowReward" : "ShowInsert", std::move(c))) return false;
    if (rewarded) s->showRewardedVideo(grantsReward);
    else s->showInterstitial();
    return true;
}

bool CallAdmob::CanInsert() { return Ready(false); }
bool CallAdmob::CanReward() { return Ready(true); }
bool CallAdmob::ShowInsert(AdCallback c) { return Show(false, std::move(c)); }
bool CallAdmob::ShowReward(AdCallback c, bool grantsReward) { return Show(true, std::move(c), grantsReward); }

bool CallAdmob::ShowBanner(int width, int height, int pos, const std::string& bannerName) {
    if (auto* s = sdk()) s->showBannerRelative(bannerId, width, height, pos, 0, bannerName);
    return true;
}

void CallAdmob::HideBanner(const std::string& bannerName) {
    if (auto* s = sdk()) s->removeBanner(bannerName);
}

// The position and name arguments are not used: the banner goes to the bottom centre under
// NativeBannerName, which is the name to pass to HideNative.
bool CallAdmob::ShowNative(int width, int height, int, const std::string&) {
    if (auto* s = sdk())
        s->showNativeBannerRelative(nativeId, width, height, platform::AdmobSdk::BOTTOM_CENTER, 0, NativeBannerName);
    return true;
}

void CallAdmob::HideNative(const std::string& nativeName) {
    if (auto* s = sdk()) s->removeNativeBanner(nativeName);
}

void CallAdmob::onInsertEvent(const std::string& eventName, const std::string& msg) {
    engine::log().info("CallAdmob : onInsertEvent---{} : {}", eventName, msg);
    if (eventName == "onAdClosed") {
        EndShow(AdvertType::Insert);
        if (auto* s = sdk()) s->loadInterstitial(interstitialId);
    }
}

// A watched video gives "onRewarded" and then "onAdClosed": the first reports Reward and uses up
// the callback, so the None from the close reaches nobody. A video closed early gives only
// "onAdClosed", and None is reported. This relies on the reward event coming before the close.
void CallAdmob::onRewardEvent(const std::string& eventName, const std::string& msg) {
    engine::log().info("CallAdmob : onRewardEvent---{} : {}", eventName, msg);
    if (eventName == "onAdClosed") {
        EndShow(AdvertType::None);
        if (auto* s = sdk()) s->loadRewardedVideo(rewardedId);
    } else if (eventName == "onRewarded") {
        DoCallback(AdvertType::Reward);
    }
}

void CallAdmob::onBannerEvent(const std::string& eventName, const std::string& msg) {
    engine::log().info("CallAdmob : onBannerEvent---{} : {}", eventName, msg);
}

void CallAdmob::onNativeEvent(const std::string& eventName, const std::string& msg) {
    engine::log().info("CallAdmob : onNativeEvent---{} : {}", eventName, msg);
}
