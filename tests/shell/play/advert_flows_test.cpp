// The kit's two advert flows through the real advert façade and the
// scripted network: the interstitial after a pass on its rhythm, and the
// rewarded hint with its two toasts.
#include "ads/ads_control.h"
#include "engine/ui/canvas.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "shell/play/interstitial_rhythm.h"
#include "shell/play/rewarded_hint.h"
#include "tests/shell/ads/ads_stage.h"
#include "tests/shell/play/play_stage.h"

#include <gtest/gtest.h>

namespace play_advert_flows_test {

using platform::AdKind;
using platform::ShowOutcome;

// The component a game would hand the hint (its answer is dropped once it is gone).
class HintOwner : public engine::Component {
public:
    std::string typeName() const override { return "HintOwner"; }
};

// Runs the adverts in a test app whose only canvas carries a HintOwner. Tests wait with ready(),
// ask for an advert, then step frames until it has closed and its answer has arrived.
class AdvertFlowTest : public ::testing::Test {
protected:
    // The setup goes into the scope while the fixture is constructed, and gtest calls SetUp
    // afterwards, so the settings are in place before the app starts. A derived fixture passes its
    // own setup the same way.
    explicit AdvertFlowTest(ads_testing::NetworkSetup setup = {}) : scope(setup) {}
    void SetUp() override {
        app = play_testing::AppWithScene([](engine::World& world) {
            engine::createCanvas(world, "Canvas", 0).gameObject().addComponent<HintOwner>();
        });
    }
    HintOwner& owner() { return *app->world().find("Canvas")->getComponent<HintOwner>(); }
    platform::BytedanceAdSdk& network() { return *app->world().system<platform::BytedanceAdSdk>(); }
    // Polls for a loaded advert, stepping one frame after each failed check and giving up after
    // 30. The Instance test comes first because it may still be null in early frames.
    bool ready(bool reward) {
        for (int i = 0; i < 30; ++i) {
            if (AdsControl::Instance && (reward ? AdsControl::Instance->CanReward() : AdsControl::Instance->CanInsert()))
                return true;
            app->frames(1);
        }
        return false;
    }
    // Steps until no advert is on screen, closing interstitials.
    void closeAdverts() {
        // The bound of 200 turns an advert that never closes into a failed check later on instead
        // of a hang. While the close button is not active, only time passes.
        for (int i = 0; i < 200 && app->world().find("AdOverlay"); ++i) {
            if (app->active("AdOverlay/CloseBtn")) app->tap("AdOverlay/CloseBtn");
            else app->frames(1);
        }
        app->frames(1);
    }
    // Asks for a hint; true when a video was asked for.
    bool askHint(int& started, int& granted) {
        // Both callbacks hold references to the caller's counters, so these must live as long as
        // the hint can still answer.
        return play::AskRewardedHint(owner(), {[&] { ++started; }, [&] { ++granted; }});
    }

    // Declared before app so that it is destroyed after it: the settings outlast the running app.
    ads_testing::AdsSettingsScope scope;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST(InterstitialRhythmTest, DueOnEveryNthLevelFromTheFirstOne) {
    struct Case {
        play::InterstitialRhythm rhythm;
        std::vector<int> due;  // of levels 1..10
    };
    // With {2, 4} level 2 is a multiple but lies below the first level, so the list starts at 4.
    // An interval of 0 means never due, and it must not reach a division.
    for (const Case& c : {Case{{3, 1}, {3, 6, 9}}, Case{{2, 4}, {4, 6, 8, 10}}, Case{{5, 5}, {5, 10}},
                          Case{{0, 1}, {}}}) {
        std::vector<int> due;
        for (int level = 1; level <= 10; ++level)
            if (c.rhythm.Due(level)) due.push_back(level);
        EXPECT_EQ(due, c.due) << "every " << c.rhythm.every << " from " << c.rhythm.from;
    }
}

TEST_F(AdvertFlowTest, AnInterstitialComesOnTheRhythmUnlessSkippedAndTheAnswerAlwaysComes) {
    // An advert must be loaded first; otherwise a false from the request could mean an empty
    // network instead of the rhythm.
    ASSERT_TRUE(ready(false));
    std::vector<int> answered;
    // With {3, 1} levels 3 and 6 are due. Level 6 is skipped, so level 3 is the only one that
    // shows an advert.
    for (int level = 1; level <= 7; ++level) {
        const bool skip = level == 6;  // a hint video was watched in level 6
        // The level is captured by value because an answer may come in later frames; the list is
        // captured by reference and outlives the loop.
        const bool showing = play::RequestInterstitial({3, 1}, level, skip, [&answered, level](const std::string&,
                                                                                           AdvertType) {
            answered.push_back(level);
        });
        EXPECT_EQ(showing, level == 3) << "level " << level;
        closeAdverts();
        // Waits for the next advert to load, so that each level is asked under the same
        // conditions.
        ASSERT_TRUE(ready(false));
    }
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "one answer a pass, shown or not";
    EXPECT_EQ(play_testing::Events(*app, "AdGain"), std::vector<std::string>{"3"}) << "asked after level 3 only";
}

TEST_F(AdvertFlowTest, AHintWatchedToTheEndIsGrantedAndReported) {
    ASSERT_TRUE(ready(true));
    // The outcome is scripted before the hint is asked for, since the show is what consumes it.
    network().simulation().scriptShow(AdKind::Rewarded, ShowOutcome::WatchToEnd);
    int started = 0, granted = 0;
    ASSERT_TRUE(askHint(started, granted));
    EXPECT_EQ(started, 1);
    closeAdverts();
    // The grant may arrive some frames after the overlay has gone, so it is polled for with a
    // bound.
    for (int i = 0; i < 200 && granted == 0; ++i) app->frames(1);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(play_testing::Events(*app, "ADJL").size(), 1u);
    EXPECT_EQ(play_testing::Events(*app, "ADJL_Over").size(), 1u);
}

TEST_F(AdvertFlowTest, AHintVideoClosedEarlyGrantsNothingAndSaysSo) {
    ASSERT_TRUE(ready(true));
    network().simulation().scriptShow(AdKind::Rewarded, ShowOutcome::CloseEarly);
    int started = 0, granted = 0;
    ASSERT_TRUE(askHint(started, granted));
    std::string toast;
    // Stops at the first toast that appears, so the text checked below is the earliest one after
    // the early close.
    for (int i = 0; i < 200 && toast.empty(); ++i) {
        app->frames(1);
        toast = play_testing::Toast(*app);
    }
    EXPECT_EQ(toast, "观看广告未完成!");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(granted, 0);
    // The start was counted, but the closing event is reported only for a video watched to its
    // end.
    EXPECT_TRUE(play_testing::Events(*app, "ADJL_Over").empty());
}

class AdvertFlowWithoutAdsTest : public AdvertFlowTest {
protected:
    // Hands a different network setup to the base constructor, which applies it before SetUp
    // starts the app.
    AdvertFlowWithoutAdsTest() : AdvertFlowTest({1, 0, true}) {}
};

TEST_F(AdvertFlowWithoutAdsTest, WithNoVideoTheHintSaysSoAndNothingStarts) {
    // Gives the app time to try loading, so the refusal below is not just the state of the first
    // frame.
    app->wait(0.5f);
    int started = 0, granted = 0;
    EXPECT_FALSE(askHint(started, granted));
    app->frames(1);
    EXPECT_EQ(play_testing::Toast(*app), "暂无广告资源!");
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(play_testing::Events(*app, "ADJL").empty());
    bool answered = false;
    // Level 3 is due and not skipped, so only the lack of an advert can refuse it. No frame runs
    // before the check below, which makes the answer synchronous.
    EXPECT_FALSE(play::RequestInterstitial({3, 1}, 3, false, [&](const std::string& name, AdvertType type) {
        answered = name.empty() && type == AdvertType::None;
    }));
    EXPECT_TRUE(answered) << "no advert: the answer comes at once";
}

}  // namespace play_advert_flows_test
