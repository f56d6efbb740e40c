#pragma once
// Stage for the advert tests: the real program headless, its advertising
// networks set up for the test (fill rate, load delay, off switch) before it
// starts, and helpers to read what reached analytics and the callbacks.
#include "ads/ads_control.h"
#include "ads/call_admob.h"
#include "ads/call_bdcsj.h"
#include "engine/core/game_object.h"
#include "platform/ads/admob_sdk.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "shell/core/app_settings.h"
#include "shell/info/info_control.h"

#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ads_testing {

using platform::AdKind;
using platform::LoadOutcome;
using platform::ShowOutcome;

struct NetworkSetup {
    double fill = 1;
    double delay = 0;
    bool off = false;
};

// The settings the program reads at start, for one test; restored after.
class AdsSettingsScope {
public:
    explicit AdsSettingsScope(NetworkSetup setup) : saved_(AppSettings::current()) {
        AppSettings::current().adsFillRate = setup.fill;
        AppSettings::current().adsLoadDelay = setup.delay;
        AppSettings::current().adsOff = setup.off;
    }
    ~AdsSettingsScope() { AppSettings::current() = saved_; }

private:
    AppSettings saved_;
};

using Result = std::pair<std::string, AdvertType>;

// Every result a callback received, in order.
struct Results {
    std::vector<std::pair<std::string, AdvertType>> got;
    AdCallback callback() {
        return [this](const std::string& name, AdvertType type) { got.emplace_back(name, type); };
    }
};

class AdsApp {
public:
    explicit AdsApp(NetworkSetup setup = {}) : settings_(setup) {
        // The app information comes from the resource when the server is
        // unreachable; wait for it so the tests set the lists afterwards.
        for (int i = 0; i < 30 && !(InfoControl::Instance && InfoControl::Instance->IsLoad()); ++i) app.frames(1);
        closeTeenOffer();
    }

    AdsControl& ads() { return *AdsControl::Instance; }
    InfoControl& info() { return *InfoControl::Instance; }
    platform::BytedanceAdSdk& bytedance() { return *app.world().system<platform::BytedanceAdSdk>(); }
    platform::AdmobSdk& admob() { return *app.world().system<platform::AdmobSdk>(); }
    CallBdcsj& bdcsj() { return *static_cast<CallBdcsj*>(ads().Find("bdcsj")); }

    // The order the façade consults: only these names and weights.
    void setLists(std::vector<std::string> plain, std::map<std::string, std::int32_t> weights) {
        info().ads_list = std::move(plain);
        info().ads_dict = std::move(weights);
    }

    // Registers an AdMob adapter first, as an iOS device build does.
    CallAdmob& registerAdmobFirst() {
        auto& admob = ads().gameObject().addComponent<CallAdmob>();
        admob.Init("admob");
        ads().advert_dict.insert(ads().advert_dict.begin(), {"admob", engine::Ref<CallAdvert>(admob)});
        return admob;
    }

    // Steps frames until `done` holds (at most `limit` frames); whether it did.
    bool framesUntil(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.frames(1);
        }
        return done();
    }

    // The labels of the analytics events with `id`, in order.
    std::vector<std::string> labelsOf(const std::string& id) const {
        std::vector<std::string> labels;
        for (const auto& line : app.analytics())
            if (line.value("type", "") == "event" && line.value("id", "") == id) labels.push_back(line.value("label", ""));
        return labels;
    }

    bool overlayShowing() { return app.world().find("AdOverlay") != nullptr; }

private:
    AdsSettingsScope settings_;  // before the program: it reads them as it starts

public:
    testing_support::TestApp app;

private:
    // A fresh install greets the player with the teen-mode offer above every
    // scene; close it so taps reach what the test means.
    void closeTeenOffer() {
        if (app.active("FCM_Canvas/Panel1/WzdlBtn")) {
            app.tap("FCM_Canvas/Panel1/WzdlBtn");
            app.frames(2);
        }
    }
};

}  // namespace ads_testing
