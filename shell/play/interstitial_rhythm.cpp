/*
 * Either hands the callback to the advert façade or answers it at once.
 */
#include "shell/play/interstitial_rhythm.h"

#include "ads/ads_control.h"

namespace play {

bool RequestInterstitial(const InterstitialRhythm& rhythm, int level, bool skip, AdCallback then) {
    AdsControl* ads = AdsControl::Instance.get();
    // With {3, 1} level 6 is due and level 7 is not.
    if (rhythm.Due(level) && !skip && ads) return ads->ShowInsert(std::move(then));
    if (then) then("", AdvertType::None);
    return false;
}

}  // namespace play
