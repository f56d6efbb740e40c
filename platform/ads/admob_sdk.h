#pragma once
// Stand-in for the AdMob advertising SDK as the app's plug-in offers it:
// initialise with a set of properties, load / query / show an interstitial
// and a rewarded video by ad-unit id, show and remove named banners and a
// native banner. It reports through four event streams (banner,
// interstitial, rewarded video, native banner), each event a name and a
// message, delivered on the main thread in a later frame. Event names:
//   onAdLoaded, onAdFailedToLoad, onAdOpening, onAdClosed, onAdLeftApplication
//   (every stream); onRewardedVideoStarted, onRewardedVideoCompleted and
//   onRewarded (rewarded video only; onRewarded's message is "amount,type").
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_simulation.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct AdProperties {
    bool isTesting = false;
    bool isAppMuted = false;
    bool isUnderAgeOfConsent = false;
    int appVolume = 100;
    std::string maxAdContentRating;
    std::vector<std::string> keywords;
};

class AdmobSdk : public engine::System {
public:
    // Positions a banner is shown relative to.
    enum Position { TOP_LEFT = 0, TOP_CENTER = 1, TOP_RIGHT = 2, BOTTOM_LEFT = 6, BOTTOM_CENTER = 7, BOTTOM_RIGHT = 8 };
    static constexpr const char* kNetworkLabel = "AdMob · 模拟";

    AdmobSdk(engine::World& world, AdNetworkSettings settings, std::vector<HouseAd> houseAds)
        : simulation_(world, settings, std::move(houseAds)) {}

    using Stream = engine::Event<std::string, std::string>;
    Stream bannerEventHandler;
    Stream interstitialEventHandler;
    Stream rewardedVideoEventHandler;
    Stream nativeBannerEventHandler;

    void initSDK(const AdProperties& properties);
    bool initialised() const { return initialised_; }
    const AdProperties& properties() const { return properties_; }

    void loadInterstitial(const std::string& unitId);
    bool isInterstitialReady() const { return interstitial_ == State::Ready; }
    void showInterstitial();
    void loadRewardedVideo(const std::string& unitId);
    bool isRewardedVideoReady() const { return rewarded_ == State::Ready; }
    // `promisesReward` false: the video says it is an advert, not a reward.
    void showRewardedVideo(bool promisesReward = true);

    void showBannerRelative(const std::string& unitId, int width, int height, int position, int marginY,
                            const std::string& instanceName);
    void removeBanner(const std::string& instanceName);
    void showNativeBannerRelative(const std::string& unitId, int width, int height, int position, int marginY,
                                  const std::string& instanceName);
    void removeNativeBanner(const std::string& instanceName);
    bool bannerShowing(const std::string& instanceName) const;

    AdSimulation& simulation() { return simulation_; }
    void beforeUpdate(engine::World&) override { simulation_.deliver(); }

private:
    enum class State { Empty, Loading, Ready };

    void emit(Stream& stream, std::string name, std::string message = "");
    void loadFullScreen(AdKind kind, State& state, Stream& stream);
    void showFullScreen(AdKind kind, State& state, Stream& stream, AdOverlayKind look);
    void showStrip(AdKind kind, Stream& stream, const std::string& instanceName);
    void removeStrip(const std::string& instanceName);

    AdSimulation simulation_;
    AdProperties properties_;
    bool initialised_ = false;
    State interstitial_ = State::Empty;
    State rewarded_ = State::Empty;
    std::map<std::string, engine::Ref<AdOverlay>> strips_;
};

}  // namespace platform
