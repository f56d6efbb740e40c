/*
 * Supplies the cases for hint tests and drives one rewarded video from loading to its end, through
 * AdsControl for readiness and the network's simulation for the outcome.
 */
#include "tests/support/rewarded_hint.h"

#include "ads/ads_control.h"
#include "platform/ads/bytedance_ad_sdk.h"

namespace testing_support {

std::vector<RewardedHintCase> RewardedHintCases() {
    using platform::ShowOutcome;
    return {{"WatchedToTheEnd", false, ShowOutcome::WatchToEnd, true, ""},
            {"ClosedEarly", false, ShowOutcome::CloseEarly, false, "观看广告未完成!"},
            {"NoAdvert", true, ShowOutcome::WatchToEnd, false, "暂无广告资源!"}};
}

std::string RewardedHintCaseName(const ::testing::TestParamInfo<RewardedHintCase>& info) { return info.param.what; }

platform::AdSimulation& RewardedNetwork(TestApp& app) {
    return app.world().system<platform::BytedanceAdSdk>()->simulation();
}

void AskForRewardedHint(TestApp& app, const std::string& button, platform::ShowOutcome outcome) {
    // A failed ASSERT_TRUE leaves only this function, not the calling test.
    ASSERT_TRUE(app.framesUntil([] { return AdsControl::Instance && AdsControl::Instance->CanReward(); }, 30))
        << "no rewarded video came";
    // The outcome is scripted before the tap, since the tap is what asks for the video.
    RewardedNetwork(app).scriptShow(platform::AdKind::Rewarded, outcome);
    ASSERT_TRUE(app.tap(button));
    app.framesUntil([&] { return !app.world().find("AdOverlay"); }, 20);
}

}  // namespace testing_support
