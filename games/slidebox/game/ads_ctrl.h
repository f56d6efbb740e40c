#pragma once
// AdsCtrl: the game's own advert hooks, kept as a placeholder: every call
// does nothing and the rewarded-video event is never raised. The game's
// real interstitial goes through the app's advert façade (AdsControl).
#include "engine/di/signal.h"

namespace slidebox {

class InitData;

class AdsCtrl {
public:
    // The one instance, made on first use.
    static AdsCtrl& GetInstance();
    static bool Exists();

    engine::di::Signal<> OnRewVideoFinished;

    void InitAdmob(const InitData&) {}
    void AdmobShowinterstitial() { ++interstitialsAsked; }
    void InterstitialRequest() {}
    void RewardedVideo() {}

    // How often AdmobShowinterstitial was called (the hook's only trace).
    int interstitialsAsked = 0;
};

}  // namespace slidebox
