/*
 * Passes each advert request to the registered network adapters until one takes it, and sees that
 * the caller hears the outcome. Register fills advert_dict when the component awakes, and queries,
 * shows and banner calls walk that list. A show wraps the caller's callback once and hands copies
 * of it to the adapters it asks; if none accepts, it settles the callback itself with an empty
 * name and AdvertType::None.
 */
#include "ads/ads_control.h"

#include "ads/call_admob.h"
#include "ads/call_bdcsj.h"
#include "analytics/call_umeng.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <exception>
#include <memory>

engine::Ref<AdsControl> AdsControl::Instance;

namespace {

int analyticsNumber(bool reward) { return reward ? 4 : 3; }

// The callback a request hands its networks: it passes the first result on
// and drops any later one, so a request reports exactly once even when a
// network misbehaves after the request was settled.
AdCallback forwardOnce(AdCallback call) {
    // The flag is shared because the copies of the returned callback have to see the same one:
    // ShowEither may hand copies to several networks in two rounds.
    auto settled = std::make_shared<bool>(false);
    return [settled, call = std::move(call)](const std::string& name, AdvertType type) {
        if (*settled) {
            engine::log().warn("advert result {} from \"{}\" after the request was settled; dropped", ToString(type),
                               name);
            return;
        }
        *settled = true;
        // The flag is already set here, so a result that arrives while the caller's callback is
        // still running is dropped as well.
        AdsControl::DoCallback(call, name, type);
    };
}

}  // namespace

void AdsControl::awake() { Register(); }

void AdsControl::onEnable() { Instance.reset(this); }

void AdsControl::Register() {
    try {
        if (withAdmob) advert_dict.emplace_back("admob", &gameObject().addComponent<CallAdmob>());
        advert_dict.emplace_back("bdcsj", &gameObject().addComponent<CallBdcsj>());
        for (auto& [name, advert] : advert_dict)
            if (auto* a = advert.get()) a->Init(name);
    } catch (const std::exception& e) {
        engine::log().error("AdsControl: registering the advertising networks failed: {}", e.what());
    }
}

CallAdvert* AdsControl::Find(const std::string& name) const {
    for (const auto& [n, advert] : advert_dict)
        if (n == name) return advert.get();
    return nullptr;
}

void AdsControl::DoCallback(const AdCallback& call, const std::string& name, AdvertType type) {
    if (call) call(name, type);
}

// With order {"bdcsj"} and both networks registered, a request that all decline goes to bdcsj,
// admob, then bdcsj again, so `take` must bear a second call on the same adapter. Names without a
// live adapter are skipped.
bool AdsControl::FirstThat(const std::vector<std::string>& order, const std::function<bool(CallAdvert&)>& take,
                           const char* what) {
    try {
        for (const std::string& name : order)
            if (CallAdvert* a = Find(name); a && take(*a)) return true;
        for (auto& [name, advert] : advert_dict)
            if (CallAdvert* a = advert.get(); a && take(*a)) return true;
    } catch (const std::exception& e) {
        engine::log().error("AdsControl: {} failed: {}", what, e.what());
    }
    return false;
}

std::vector<std::string> AdsControl::PlainOrder() const { return plainOrder ? plainOrder() : std::vector<std::string>{}; }

std::vector<std::string> AdsControl::WeightedOrder() const {
    return weightedOrder ? weightedOrder() : std::vector<std::string>{};
}

bool AdsControl::Can(Kind kind) {
    return FirstThat(PlainOrder(), [kind](CallAdvert& a) { return kind == Kind::Insert ? a.CanInsert() : a.CanReward(); },
                     "asking for an advert");
}

bool AdsControl::CanInsert() { return Can(Kind::Insert); }
bool AdsControl::CanReward() { return Can(Kind::Reward); }

bool AdsControl::Show(Kind kind, const AdCallback& forward, bool grantsReward) {
    bool reward = kind == Kind::Reward;
    // AdGain counts the attempt whether or not an advert follows, while AdShow counts only a show
    // that a network accepted. When ShowEither falls back to its second kind, AdGain is therefore
    // called twice.
    if (auto* umeng = CallUmeng::Instance.get()) umeng->AdGain(analyticsNumber(reward));
    return FirstThat(WeightedOrder(), [&](CallAdvert& a) {
        if (!(reward ? a.ShowReward(forward, grantsReward) : a.ShowInsert(forward))) return false;
        if (auto* umeng = CallUmeng::Instance.get()) umeng->AdShow(analyticsNumber(reward));
        return true;
    }, "showing an advert");
}

bool AdsControl::ShowInsert(AdCallback call) {
    AdCallback forward = forwardOnce(std::move(call));
    if (Show(Kind::Insert, forward)) return true;
    // Also reached when an adapter threw after taking its copy of the callback. Should that
    // network still report later, forwardOnce drops the result.
    forward("", AdvertType::None);
    return false;
}

bool AdsControl::ShowReward(AdCallback call) {
    AdCallback forward = forwardOnce(std::move(call));
    if (Show(Kind::Reward, forward)) return true;
    forward("", AdvertType::None);
    return false;
}

bool AdsControl::ShowEither(bool rewardFirst, AdCallback call) {
    Kind first = rewardFirst ? Kind::Reward : Kind::Insert;
    Kind second = rewardFirst ? Kind::Insert : Kind::Reward;
    AdCallback forward = forwardOnce(std::move(call));
    // No reward follows an advert of either kind.
    if (Show(first, forward, false) || Show(second, forward, false)) return true;
    forward("", AdvertType::None);
    return false;
}

bool AdsControl::ShowAdvert(AdCallback call) { return ShowEither(true, std::move(call)); }

bool AdsControl::ShowAdvert(int ratio, AdCallback call) {
    // With ratio 30, draws 0 to 29 put the video first and 30 to 99 the interstitial. A ratio of 0
    // or less never puts the video first; 100 or more always does.
    int r = world().random().range(0, 100);  // 0..99
    return ShowEither(r < ratio, std::move(call));
}

void AdsControl::ShowBanner(int width, int height, int pos) {
    FirstThat(WeightedOrder(), [&](CallAdvert& a) { return a.ShowBanner(width, height, pos, "Banner"); },
              "showing a banner");
}

// Which network shows the banner is not recorded, so all are asked. The try sits inside the loop
// so that one failing network does not keep the others from hiding theirs.
void AdsControl::HideBanner() {
    for (auto& [name, advert] : advert_dict) {
        try {
            if (auto* a = advert.get()) a->HideBanner("Banner");
        } catch (const std::exception& e) {
            engine::log().error("AdsControl: hiding the banner of {} failed: {}", name, e.what());
        }
    }
}
