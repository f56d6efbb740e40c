#pragma once
// CallBdcsj: the adapter of the ByteDance advertising network (registered in
// every build as "bdcsj"). It starts the network through the app's Android
// activity ("InitCSJ"), keeps one express banner, one full-screen video (the
// interstitial) and one rewarded video loaded, and turns the SDK's listener
// calls into one result per shown advert.
#include "ads/call_advert.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "shell/core/app_settings.h"

#include <memory>
#include <string>

namespace platform { class AndroidActivity; }

class CallBdcsj : public CallAdvert {
public:
    std::string typeName() const override { return "CallBdcsj"; }

    // Account settings: the app id (7 digits) and slot code ids (9 digits).
    std::string appId = AppSettings::current().bdcsjAppId;
    std::string bannerCodeId = AppSettings::current().bdcsjBannerCodeId;
    std::string fullScreenCodeId = AppSettings::current().bdcsjFullScreenCodeId;
    std::string rewardCodeId = AppSettings::current().bdcsjRewardCodeId;

    std::shared_ptr<platform::AdNative> adNative;
    std::shared_ptr<platform::ExpressAd> bannerAd;
    std::shared_ptr<platform::FullScreenVideoAd> fullScreenVideoAd;
    std::shared_ptr<platform::RewardVideoAd> rewardVideoAd;
    platform::AndroidActivity* activity = nullptr;

    void Init(const std::string& name) override;
    void HideBanner(const std::string& name) override;
    void HideNative(const std::string& name) override;
    bool ShowBanner(int width, int height, int pos, const std::string& name) override;
    bool ShowNative(int width, int height, int pos, const std::string& name) override;
    bool CanInsert() override;
    bool CanReward() override;
    bool ShowInsert(AdCallback call) override;
    bool ShowReward(AdCallback call, bool grantsReward = true) override;

    void LoadBannerAd();
    void LoadFullScreenVideoAd();
    void LoadRewardVideoAd();

    // Whether a load of the kind is under way (one at a time per kind).
    bool BannerLoading() const { return bannerLoading_; }
    bool FullScreenLoading() const { return fullScreenLoading_; }
    bool RewardLoading() const { return rewardLoading_; }

    // The SDK's reports, through the listeners.
    void OnBannerLoaded(std::vector<std::shared_ptr<platform::ExpressAd>> ads);
    void OnBannerError(int code, const std::string& message);
    void OnBannerDisliked();
    void OnFullScreenLoaded(std::shared_ptr<platform::FullScreenVideoAd> ad);
    void OnFullScreenError(const std::string& message);
    void OnFullScreenClosed();
    void OnRewardLoaded(std::shared_ptr<platform::RewardVideoAd> ad);
    void OnRewardError(const std::string& message);
    void OnRewardComplete();
    void OnRewardClosed();

private:
    void Start();
    static platform::AdSlot Slot(const std::string& codeId);

    bool bannerLoading_ = false;
    bool fullScreenLoading_ = false;
    bool rewardLoading_ = false;
};
