/*
 * Plays an advertising network for the app: public calls are recorded, loads go to the
 * AdSimulation and shows open an AdOverlay whose hooks become named events. A full-screen advert
 * moves from Empty to Loading to Ready and back to Empty when shown, so each show needs a load
 * before it. Strips are kept by instance name in strips_ instead. Overlay events go through emit
 * to a later frame, while load results are raised directly because the simulation already delivers
 * them late.
 */
#include "platform/ads/admob_sdk.h"

namespace platform {

// The name and message travel inside the queued closure, but the stream is held by reference and
// must still exist when the event is delivered.
void AdmobSdk::emit(Stream& stream, std::string name, std::string message) {
    simulation_.post([&stream, name = std::move(name), message = std::move(message)] { stream.invoke(name, message); });
}

void AdmobSdk::initSDK(const AdProperties& properties) {
    simulation_.record("initSDK", properties.keywords);
    properties_ = properties;
    initialised_ = true;
}

void AdmobSdk::loadFullScreen(AdKind kind, State& state, Stream& stream) {
    if (state != State::Empty) return;  // one advert per kind: loading or ready already
    // Set before the load is handed over, so a repeated call in the meantime is dropped without an
    // event.
    state = State::Loading;
    simulation_.load(kind, [&state, &stream](bool filled, const std::string& error) {
        // The state changes before the event is raised, so a handler may act on it straight away:
        // after a no-fill it is Empty again and a new load is accepted.
        state = filled ? State::Ready : State::Empty;
        stream.invoke(filled ? "onAdLoaded" : "onAdFailedToLoad", error);
    });
}

void AdmobSdk::loadInterstitial(const std::string& unitId) {
    simulation_.record("loadInterstitial", {unitId});
    loadFullScreen(AdKind::Interstitial, interstitial_, interstitialEventHandler);
}

void AdmobSdk::loadRewardedVideo(const std::string& unitId) {
    simulation_.record("loadRewardedVideo", {unitId});
    loadFullScreen(AdKind::Rewarded, rewarded_, rewardedVideoEventHandler);
}

// Without a ready advert it reports the failure and leaves the state alone, so a load under way
// carries on and no scripted outcome is used up. The hooks capture this object and the stream,
// which must both outlive the overlay.
void AdmobSdk::showFullScreen(AdKind kind, State& state, Stream& stream, AdOverlayKind look) {
    if (state != State::Ready) {
        emit(stream, "onAdFailedToShow", "no advert is ready");
        return;
    }
    state = State::Empty;  // shown once; the app loads the next
    // Taken from the advert's kind and not from its look, so a rewarded advert shown as a plain
    // video also reports its start.
    bool rewarded = kind == AdKind::Rewarded;
    AdOverlayHooks hooks;
    hooks.shown = [this, &stream, rewarded] {
        emit(stream, "onAdOpening");
        if (rewarded) emit(stream, "onRewardedVideoStarted");
    };
    hooks.clicked = [this, &stream] { emit(stream, "onAdLeftApplication"); };
    hooks.videoError = [this, &stream] { emit(stream, "onAdFailedToShow", "the video could not play"); };
    hooks.completed = [this, &stream] {
        emit(stream, "onRewardedVideoCompleted");
        emit(stream, "onRewarded", "10,金币");
    };
    hooks.closed = [this, &stream](bool) { emit(stream, "onAdClosed"); };
    OpenAdOverlay(simulation_.world(), look, simulation_.nextHouseAd(), kNetworkLabel, std::move(hooks),
                  simulation_.takeShowOutcome(kind));
}

void AdmobSdk::showInterstitial() {
    simulation_.record("showInterstitial");
    showFullScreen(AdKind::Interstitial, interstitial_, interstitialEventHandler, AdOverlayKind::Interstitial);
}

// Both forms use up the same loaded rewarded advert; the flag picks the look and adds "no reward"
// to the record.
void AdmobSdk::showRewardedVideo(bool promisesReward) {
    simulation_.record("showRewardedVideo", promisesReward ? std::vector<std::string>{} : std::vector<std::string>{"no reward"});
    showFullScreen(AdKind::Rewarded, rewarded_, rewardedVideoEventHandler,
                   promisesReward ? AdOverlayKind::Rewarded : AdOverlayKind::Video);
}

// A banner loads when asked to show and appears once it has filled.
void AdmobSdk::showStrip(AdKind kind, Stream& stream, const std::string& instanceName) {
    if (bannerShowing(instanceName)) return;
    simulation_.load(kind, [this, &stream, instanceName](bool filled, const std::string& error) {
        if (!filled) return stream.invoke("onAdFailedToLoad", error);
        // Two show calls for one name can both be waiting for a fill. The first to fill takes the
        // name, and the later one ends here without an event.
        if (bannerShowing(instanceName)) return;
        AdOverlayHooks hooks;
        hooks.clicked = [this, &stream] { emit(stream, "onAdLeftApplication"); };
        hooks.closed = [this, &stream](bool) { emit(stream, "onAdClosed"); };
        strips_[instanceName].reset(&OpenAdOverlay(simulation_.world(), AdOverlayKind::Banner,
                                                   simulation_.nextHouseAd(), kNetworkLabel, std::move(hooks)));
        // Raised after the strip is stored, so a handler can already remove it by the name it
        // receives.
        stream.invoke("onAdLoaded", instanceName);
    });
}

// Dismiss raises no hook, so the app gets no onAdClosed for a strip it removed itself. An unknown
// name is ignored.
void AdmobSdk::removeStrip(const std::string& instanceName) {
    auto it = strips_.find(instanceName);
    if (it == strips_.end()) return;
    if (auto* o = it->second.get()) o->Dismiss();
    strips_.erase(it);
}

// A strip closed by the player keeps its entry in strips_, so finding the name is not enough: the
// overlay must also still be alive. Otherwise that name could not be shown again.
bool AdmobSdk::bannerShowing(const std::string& instanceName) const {
    auto it = strips_.find(instanceName);
    return it != strips_.end() && it->second && !it->second->destroyed();
}

void AdmobSdk::showBannerRelative(const std::string& unitId, int width, int height, int position, int marginY,
                                  const std::string& instanceName) {
    simulation_.record("showBannerRelative", {unitId, std::to_string(width), std::to_string(height),
                                              std::to_string(position), std::to_string(marginY), instanceName});
    // Size, position and margin go into the record alone; the overlay has its own fixed place.
    showStrip(AdKind::Banner, bannerEventHandler, instanceName);
}

void AdmobSdk::removeBanner(const std::string& instanceName) {
    simulation_.record("removeBanner", {instanceName});
    removeStrip(instanceName);
}

void AdmobSdk::showNativeBannerRelative(const std::string& unitId, int width, int height, int position,
                                        int marginY, const std::string& instanceName) {
    simulation_.record("showNativeBannerRelative", {unitId, std::to_string(width), std::to_string(height),
                                                    std::to_string(position), std::to_string(marginY), instanceName});
    showStrip(AdKind::Native, nativeBannerEventHandler, instanceName);
}

// Banners and native banners share strips_, so a name stands for one strip whichever kind it is.
void AdmobSdk::removeNativeBanner(const std::string& instanceName) {
    simulation_.record("removeNativeBanner", {instanceName});
    removeStrip(instanceName);
}

}  // namespace platform
