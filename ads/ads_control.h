#pragma once
// AdsControl: the only door to advertising. Games ask it whether an
// interstitial or a rewarded video is available, ask it to show one, and get
// exactly one callback when the advert is over (at once when nothing could
// be shown). Behind it sit the network adapters, registered by name when the
// persistent root comes up; the order in which they are tried comes from the
// app information (a plain order for availability, a fresh weighted order
// for every show), with every registered network tried afterwards. The shell
// that builds the root hands the façade those orders (NetworkOrder), so
// advertising depends on nothing of the shell above it.
#include "ads/advert_type.h"
#include "ads/call_advert.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/platform/platform_tool.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class AdsControl : public engine::Component {
public:
    static engine::Ref<AdsControl> Instance;

    std::string typeName() const override { return "AdsControl"; }

    // Registered name → adapter, in registration order.
    std::vector<std::pair<std::string, engine::Ref<CallAdvert>>> advert_dict;
    // Whether the AdMob network is registered too (iOS device builds).
    bool withAdmob = PlatformTool::IsIOSNoE;
    // The networks' names in the order to try them: `plain` for availability,
    // `weighted` drawn afresh for every show. Unset, the order is empty and
    // every registered network is tried in registration order.
    using NetworkOrder = std::function<std::vector<std::string>()>;
    NetworkOrder plainOrder;
    NetworkOrder weightedOrder;

    bool CanInsert();
    bool CanReward();
    bool ShowInsert(AdCallback call);
    bool ShowReward(AdCallback call);
    // A rewarded video, else an interstitial. Nothing is granted for either,
    // so the video is shown as a plain advert that promises no reward.
    bool ShowAdvert(AdCallback call);
    // Rewarded video first with probability ratio / 100, else interstitial
    // first; the video promises no reward either.
    bool ShowAdvert(int ratio, AdCallback call);
    void ShowBanner(int width, int height, int pos);
    void HideBanner();
    static void DoCallback(const AdCallback& call, const std::string& name, AdvertType type);

    // The adapter registered under `name`, or null.
    CallAdvert* Find(const std::string& name) const;

protected:
    void awake() override;
    void onEnable() override;

private:
    enum class Kind { Insert, Reward };
    void Register();
    bool Can(Kind kind);
    // One show attempt of `kind` through the weighted order, then every
    // network; false when none took it. `forward` reaches the caller once.
    // `grantsReward`: whether a rewarded video's reward follows.
    bool Show(Kind kind, const AdCallback& forward, bool grantsReward = true);
    bool ShowEither(bool rewardFirst, AdCallback call);
    // Asks the networks of `order` that are registered, then every registered
    // network, until one takes the request; a failure is logged and ends the search.
    bool FirstThat(const std::vector<std::string>& order, const std::function<bool(CallAdvert&)>& take,
                   const char* what);
    std::vector<std::string> PlainOrder() const;
    std::vector<std::string> WeightedOrder() const;
};
