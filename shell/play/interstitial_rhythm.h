#pragma once
// The interstitial after a pass, on a rhythm: every `every`-th level from
// level `from` on (every third level: {3, 1}; even levels from 4: {2, 4}).
// A game may skip one (a hint video was watched in the level).
#include "ads/advert_type.h"

namespace play {

struct InterstitialRhythm {
    int every = 3;
    int from = 1;

    bool Due(int level) const { return every > 0 && level >= from && level % every == 0; }
};

// After passing `level`: asks the advert façade for an interstitial when the
// rhythm says so, `skip` is false and there is a façade. `then` (optional)
// gets the outcome exactly once: from the network when one was shown, at
// once with ("", None) otherwise. True when an interstitial is showing.
bool RequestInterstitial(const InterstitialRhythm& rhythm, int level, bool skip = false, AdCallback then = {});

}  // namespace play
