#pragma once
// CallAdmob: the adapter of the AdMob network (registered as "admob" in iOS
// device builds). The SDK keeps the loaded adverts itself; the adapter asks
// it whether they are ready and turns its event streams into one result per
// shown advert.
#include "ads/call_advert.h"

#include <string>

namespace platform { class AdmobSdk; }

class CallAdmob : public CallAdvert {
public:
    std::string typeName() const override { return "CallAdmob"; }
    static constexpr const char* NativeBannerName = "defaultNativeBanner";

    // Account settings: the ad-unit ids (the rewarded id serves the native banner too).
    std::string bannerId, interstitialId, rewardedId, nativeId;

    void Init(const std::string& name) override;
    void HideBanner(const std::string& name) override;
    void HideNative(const std::string& name) override;
    bool ShowBanner(int width, int height, int pos, const std::string& name) override;
    bool ShowNative(int width, int height, int pos, const std::string& name) override;
    bool CanInsert() override;
    bool CanReward() override;
    bool ShowInsert(AdCallback call) override;
    bool ShowReward(AdCallback call, bool grantsReward = true) override;

    // The SDK's event streams.
    void onInsertEvent(const std::string& eventName, const std::string& msg);
    void onRewardEvent(const std::string& eventName, const std::string& msg);
    void onBannerEvent(const std::string& eventName, const std::string& msg);
    void onNativeEvent(const std::string& eventName, const std::string& msg);

private:
    platform::AdmobSdk* sdk() const;
    bool Ready(bool rewarded);
    bool Show(bool rewarded, AdCallback call, bool grantsReward = true);
    void Subscribe(platform::AdmobSdk& sdk);
    bool subscribed_ = false;
};
