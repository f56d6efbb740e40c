/*
 * Keeps the single AdsCtrl in a function-local static that starts empty, so Exists can be asked
 * without creating the instance.
 */
#include "games/slidebox/game/ads_ctrl.h"

#include <memory>

namespace slidebox {

namespace {
std::unique_ptr<AdsCtrl>& adsCtrlInstance() {
    static std::unique_ptr<AdsCtrl> instance;
    return instance;
}
}  // namespace

AdsCtrl& AdsCtrl::GetInstance() {
    auto& instance = adsCtrlInstance();
    if (!instance) instance = std::make_unique<AdsCtrl>();
    return *instance;
}

bool AdsCtrl::Exists() { return adsCtrlInstance() != nullptr; }

}  // namespace slidebox
