/*
 * Declares a listener-driven advert flow: the app gets an AdNative from the SDK, loads with an
 * AdSlot and a load listener, and receives advert objects to show. Video adverts take their
 * interaction listener through a setter before the show, while a banner takes its listeners as
 * arguments of the show call. The banner is taken down through the SDK's NativeAdManager. Adverts,
 * handle and manager all hold a plain reference to the one BytedanceAdSdk, whose simulation queues
 * and delivers the callbacks.
 */
#pragma once
// Stand-in for the ByteDance advertising SDK: the advert-loading handle, the
// loaded adverts (express banner, full-screen video, rewarded video), the
// listener interfaces the SDK calls back on, and the native advert manager.
// Every listener call reaches the app on the main thread in a later frame
// (the SDK is an engine system that delivers its events once a frame).
#include "engine/core/ref.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_simulation.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AndroidActivity;
class BytedanceAdSdk;

enum class AdOrientation { Vertical = 1, Horizontal = 2 };

// What the app asks a load for.
struct AdSlot {
    // Written to the simulation's record by all three loads; it does not influence which house
    // advert is shown.
    std::string codeId;
    float expressViewAcceptedWidth = 0;
    float expressViewAcceptedHeight = 0;
    bool supportDeepLink = false;
    int imageAcceptedWidth = 0;
    int imageAcceptedHeight = 0;
    // How many ExpressAd objects a banner load returns; values below 1 count as 1.
    int adCount = 1;
    // Travels with rewardAmount through RewardVideoAd to OnRewardVerify: a slot with "coins" and 5
    // ends in OnRewardVerify(true, 5, "coins").
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
    AdOrientation orientation = AdOrientation::Vertical;
};

struct IFullScreenVideoAdInteractionListener {
    virtual ~IFullScreenVideoAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnVideoError() = 0;
};

// When a video completes, OnVideoComplete and then OnRewardVerify arrive in the same delivery.
// Closing is posted separately by its own hook, so the reward should be granted on OnRewardVerify
// and not inferred from OnAdClose.
struct IRewardAdInteractionListener {
    virtual ~IRewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
};

struct IAppDownloadListener {
    virtual ~IAppDownloadListener() = default;
    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(long totalBytes, long currBytes, const std::string& fileName,
                                  const std::string& appName) = 0;
};

// For a shown banner OnAdViewRenderSucc comes first and OnAdShow right after it, in one delivery.
// The banner's × is reported to IDislikeInteractionListener instead.
struct IExpressAdInteractionListener {
    virtual ~IExpressAdInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdViewRenderError(int code, const std::string& message) = 0;
    virtual void OnAdViewRenderSucc(float width, float height) = 0;
    virtual void OnAdClose() = 0;
};

struct IDislikeInteractionListener {
    virtual ~IDislikeInteractionListener() = default;
    virtual void OnSelected(int index, const std::string& reason) = 0;
    virtual void OnCancel() = 0;
};

// Declared ahead because the load listeners below name these classes in shared_ptr parameters
// before they are defined.
class FullScreenVideoAd;
class RewardVideoAd;
class ExpressAd;

// A load ends either in OnError alone or in OnFullScreenVideoAdLoad followed at once by
// OnFullScreenVideoCached, so the advert is already in the app's hands when the cached call comes.
struct IFullScreenVideoAdListener {
    virtual ~IFullScreenVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
    virtual void OnFullScreenVideoCached() = 0;
};

// Follows the same pattern as the full-screen listener: an error alone, or the advert and then the
// cached call. The listener must keep the shared_ptr it is given if it wants to show the advert
// later.
struct IRewardVideoAdListener {
    virtual ~IRewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
};

struct IExpressAdListener {
    virtual ~IExpressAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    // The vector holds at least one advert, since a smaller requested count is raised to 1.
    virtual void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) = 0;
};

class FullScreenVideoAd {
public:
    explicit FullScreenVideoAd(BytedanceAdSdk& sdk) : sdk_(sdk) {}
    void SetFullScreenVideoAdInteractionListener(std::shared_ptr<IFullScreenVideoAdInteractionListener> l) {
        interaction_ = std::move(l);
    }
    void SetDownloadListener(std::shared_ptr<IAppDownloadListener> l) { download_ = std::move(l); }
    void ShowFullScreenVideoAd();

private:
    BytedanceAdSdk& sdk_;
    // Copied into the overlay's hooks when the show starts, so a listener set after that gets no
    // reports from the running video. Null is allowed and drops them.
    std::shared_ptr<IFullScreenVideoAdInteractionListener> interaction_;
    std::shared_ptr<IAppDownloadListener> download_;
};

class RewardVideoAd {
public:
    RewardVideoAd(BytedanceAdSdk& sdk, AdSlot slot) : sdk_(sdk), slot_(std::move(slot)) {}
    void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> l) { interaction_ = std::move(l); }
    void SetDownloadListener(std::shared_ptr<IAppDownloadListener> l) { download_ = std::move(l); }
    // `promisesReward` false: the app grants nothing for it, and the video
    // says it is an advert instead of counting down to a reward.
    void ShowRewardVideoAd(bool promisesReward = true);

private:
    BytedanceAdSdk& sdk_;
    // The advert's own copy of the load request, from which the reward name and amount are read at
    // each show.
    AdSlot slot_;
    std::shared_ptr<IRewardAdInteractionListener> interaction_;
    std::shared_ptr<IAppDownloadListener> download_;
};

class ExpressAd {
public:
    explicit ExpressAd(BytedanceAdSdk& sdk) : sdk_(sdk) {}
    void SetSlideIntervalTime(int milliseconds) { slideIntervalMs_ = milliseconds; }
    int slideIntervalTime() const { return slideIntervalMs_; }
    void ShowExpressAd(AndroidActivity* activity, std::shared_ptr<IExpressAdInteractionListener> play,
                       std::shared_ptr<IDislikeInteractionListener> dislike);
    // The same test by which ShowExpressAd refuses to open a second overlay.
    bool showing() const { return static_cast<bool>(overlay_); }

private:
    // Lets DestroyExpressAd dismiss and reset overlay_, as ExpressAd has no public way to take
    // itself down.
    friend class NativeAdManager;
    BytedanceAdSdk& sdk_;
    // In milliseconds; ShowExpressAd writes it to the record, so set it before showing.
    int slideIntervalMs_ = 0;
    engine::Ref<AdOverlay> overlay_;
};

class NativeAdManager {
public:
    explicit NativeAdManager(BytedanceAdSdk& sdk) : sdk_(sdk) {}
    void DestroyExpressAd(const std::shared_ptr<ExpressAd>& ad);

private:
    BytedanceAdSdk& sdk_;
};

// The advert-loading handle.
class AdNative {
public:
    explicit AdNative(BytedanceAdSdk& sdk) : sdk_(sdk) {}
    void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<IExpressAdListener> listener);
    void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<IFullScreenVideoAdListener> listener);
    void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener);

private:
    BytedanceAdSdk& sdk_;
};

// Owns the simulation and the manager. The manager refers back to this object, so a copied SDK
// would hold a manager still tied to the original; keep one instance in place.
class BytedanceAdSdk : public engine::System {
public:
    static constexpr const char* kNetworkLabel = "穿山甲 · 模拟";

    // Passing *this here is fine because NativeAdManager's constructor merely binds the reference
    // and calls nothing on the half-built SDK.
    BytedanceAdSdk(engine::World& world, AdNetworkSettings settings, std::vector<HouseAd> houseAds)
        : simulation_(world, settings, std::move(houseAds)), manager_(*this) {}

    std::shared_ptr<AdNative> CreateAdNative();
    NativeAdManager& GetNativeAdManager() { return manager_; }

    // Settings, script and the record of calls.
    AdSimulation& simulation() { return simulation_; }

    // Queued load answers and overlay reports run from here, ahead of the frame's update.
    void beforeUpdate(engine::World&) override { simulation_.deliver(); }

private:
    AdSimulation simulation_;
    NativeAdManager manager_;
};

}  // namespace platform
