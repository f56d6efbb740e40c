#pragma once
// A game's hint behind a rewarded video, as its tests ask for it through the
// scripted advert network, and the outcomes they run it through.
#include "platform/ads/ad_simulation.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

struct RewardedHintCase {
    const char* what;
    bool adsOff;                    // every advert load fails
    platform::ShowOutcome outcome;  // how the video ends
    bool granted;                   // the hint is given
    const char* toast;              // what the game says
};

// Watched to the end, closed early, and no advert to show (for ::testing::ValuesIn).
std::vector<RewardedHintCase> RewardedHintCases();
std::string RewardedHintCaseName(const ::testing::TestParamInfo<RewardedHintCase>& info);

// The scripted simulation of the advert network the shell shows rewarded videos from.
platform::AdSimulation& RewardedNetwork(TestApp& app);

// Steps until the rewarded video can be shown (the network loads it on
// first asking; 30 frames at the most), scripts it to end as `outcome`,
// taps `button` and steps until the video is over. Fails the test when the
// video does not come or the button cannot be tapped.
void AskForRewardedHint(TestApp& app, const std::string& button, platform::ShowOutcome outcome);

}  // namespace testing_support
