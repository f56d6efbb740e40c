// The network adapters with their simulated networks: start-up loads, the
// overlays a player closes, scripted outcomes, load errors, and the one
// result each shown advert reports.
#include "platform/android_activity.h"
#include "platform/device_id.h"
#include "tests/shell/ads/ads_stage.h"
#include "tests/support/log_capture.h"

namespace {

using namespace ads_testing;

// With a load delay of 1 second, the two waits check at 0.5 and about 1.2 seconds, one on each
// side of the advert's arrival. The CanReward calls made while it loads must not start further
// loads, which the call count afterwards confirms.
TEST(AdNetworksTest, RightAfterStartUpTheRewardedVideoIsLoadingAndReadyOnceItArrives) {
    AdsApp stage({.delay = 1.0});
    CallBdcsj& bdcsj = stage.bdcsj();
    EXPECT_FALSE(bdcsj.CanReward());
    EXPECT_TRUE(bdcsj.RewardLoading());
    stage.app.wait(0.5f);
    EXPECT_FALSE(bdcsj.CanReward());
    stage.app.wait(0.7f);
    EXPECT_TRUE(bdcsj.CanReward());
    EXPECT_TRUE(stage.ads().CanReward());
    // One load at start, however often it was asked about meanwhile.
    auto loads = stage.bytedance().simulation().callsOf("LoadRewardVideoAd");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].args, (std::vector<std::string>{bdcsj.rewardCodeId, "金币", "10", platform::DeviceId::Get()}));
    // The condition is a compile-time constant, so builds where it is false skip the InitCSJ
    // check. Outside a template the block must still compile on every platform.
    if constexpr (PlatformTool::IsAndroidNoE) {
        auto* activity = platform::AndroidActivity::current(stage.app.world());
        ASSERT_NE(activity, nullptr);
        auto init = activity->callsOf("InitCSJ");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(init[0].args, std::vector<std::string>{AppSettings::current().bdcsjAppId});
    }
}

// The player closes the overlay by its close button.
TEST(AdNetworksTest, EachShownAdvertReportsOnceWhenThePlayerClosesIt) {
    // A case is one advert from show to close. An early close must still produce a result, with
    // AdvertType::None, so the caller is never left waiting.
    struct Case {
        const char* name;
        bool rewarded;
        float watchSeconds;  // before the close button is tapped
        AdvertType expected;
    };
    // 5.2 seconds outlasts the rewarded countdown and 1.0 does not; 2.2 seconds outlasts the
    // interstitial's two-second lock.
    const Case cases[] = {
        {"rewarded video watched to its end", true, 5.2f, AdvertType::Reward},
        {"rewarded video closed early", true, 1.0f, AdvertType::None},
        {"interstitial closed after its lock", false, 2.2f, AdvertType::Insert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsApp stage;
        // With both lists empty the choice is left to the fallback pass, which reaches bdcsj.
        stage.setLists({}, {});
        ASSERT_TRUE(stage.framesUntil([&] { return c.rewarded ? stage.ads().CanReward() : stage.ads().CanInsert(); }));
        auto& sim = stage.bytedance().simulation();
        // Taken once the advert is ready and before it is shown, so the increase of one checked at
        // the end is the reload that the show caused and not the start-up load.
        std::size_t loadsBefore = sim.callsOf(c.rewarded ? "LoadRewardVideoAd" : "LoadFullScreenVideoAd").size();

        Results results;
        ASSERT_TRUE(c.rewarded ? stage.ads().ShowReward(results.callback())
                               : stage.ads().ShowInsert(results.callback()));
        stage.app.frames(1);
        ASSERT_TRUE(stage.overlayShowing());
        if (!c.rewarded) {  // locked for its first two seconds: the tap does nothing
            // The tap itself returns true because the button is there; the lock is visible only in
            // the overlay staying up.
            ASSERT_TRUE(stage.app.tap("AdOverlay/CloseBtn"));
            EXPECT_TRUE(stage.overlayShowing());
        }
        stage.app.wait(c.watchSeconds);
        // Checking before the tap proves that the reward depends on the countdown and not on the
        // close button. The same vector is compared again after the close, which must add nothing.
        if (c.expected == AdvertType::Reward) {  // reported when the countdown ran out, before the close
            EXPECT_EQ(results.got, (std::vector<Result>{{"bdcsj", AdvertType::Reward}}));
        }
        ASSERT_TRUE(stage.app.tap("AdOverlay/CloseBtn"));
        ASSERT_TRUE(stage.framesUntil([&] { return !stage.overlayShowing() && !results.got.empty(); }));
        // Leaves time for a second report, so the comparison below fails on a duplicate as well as
        // on a wrong result.
        stage.app.wait(0.5f);

        EXPECT_EQ(results.got, (std::vector<Result>{{"bdcsj", c.expected}}));
        // The next advert of the kind is loading (and, at no delay, loaded).
        EXPECT_EQ(sim.callsOf(c.rewarded ? "LoadRewardVideoAd" : "LoadFullScreenVideoAd").size(), loadsBefore + 1);
        EXPECT_TRUE(c.rewarded ? stage.bdcsj().CanReward() : stage.bdcsj().CanInsert());
    }
}

// Scripted outcomes, for both networks' adapters.
TEST(AdNetworksTest, ScriptedOutcomesGiveOneResultPerShowOnBothNetworks) {
    struct Case {
        const char* name;
        bool admob;
        bool rewarded;
        ShowOutcome outcome;
        AdvertType expected;
    };
    const Case cases[] = {
        {"bdcsj video to its end", false, true, ShowOutcome::WatchToEnd, AdvertType::Reward},
        {"bdcsj video fails while playing", false, true, ShowOutcome::VideoError, AdvertType::None},
        {"bdcsj interstitial", false, false, ShowOutcome::Close, AdvertType::Insert},
        {"admob video to its end", true, true, ShowOutcome::WatchToEnd, AdvertType::Reward},
        {"admob video closed early", true, true, ShowOutcome::CloseEarly, AdvertType::None},
        {"admob interstitial", true, false, ShowOutcome::Close, AdvertType::Insert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsApp stage;
        // The pointers start at bdcsj and are switched together for the admob cases, so the rest
        // of the loop is common. Shows go straight to the adapter and not through stage.ads(), so
        // no other network can step in and hide a failure.
        CallAdvert* advert = &stage.bdcsj();
        auto* sim = &stage.bytedance().simulation();
        if (c.admob) {
            advert = &stage.registerAdmobFirst();
            sim = &stage.admob().simulation();
        }
        AdKind kind = c.rewarded ? AdKind::Rewarded : AdKind::Interstitial;
        ASSERT_TRUE(stage.framesUntil([&] { return c.rewarded ? advert->CanReward() : advert->CanInsert(); }));
        // Scripted before the show, so the advert plays out and closes without a tap on the
        // overlay.
        sim->scriptShow(kind, c.outcome);

        Results results;
        ASSERT_TRUE(c.rewarded ? advert->ShowReward(results.callback()) : advert->ShowInsert(results.callback()));
        // The adapter must count as open as soon as the show call returns, before any frame has
        // run.
        EXPECT_TRUE(advert->AdvertOpen());
        // Waits for both signs of the end, the overlay gone and the adapter no longer open, since
        // either alone could leave the other stuck.
        ASSERT_TRUE(stage.framesUntil([&] { return !stage.overlayShowing() && !advert->AdvertOpen(); }, 30));
        stage.app.frames(3);
        EXPECT_EQ(results.got, (std::vector<Result>{{c.admob ? "admob" : "bdcsj", c.expected}}));
        // Readiness must come back after every outcome, including VideoError, so a failed show
        // cannot leave the adapter unusable.
        EXPECT_TRUE(stage.framesUntil([&] { return c.rewarded ? advert->CanReward() : advert->CanInsert(); }, 30));
    }
}

// Each kind goes through the same steps: the start-up load fails, asking starts a load that fails
// as scripted, a second passes without a retry, and then, with filling turned on, the first ask
// returns false and the next one true.
TEST(AdNetworksTest, AFailedLoadIsLoggedAndNotRetriedUntilAskedAgain) {
    struct Case {
        AdKind kind;
        const char* log;
        const char* loadCall;
    };
    const Case cases[] = {
        {AdKind::Rewarded, "RewardLoadListener OnError: no ad to fill (scripted)", "LoadRewardVideoAd"},
        {AdKind::Interstitial, "OnFullScreenError: no ad to fill (scripted)", "LoadFullScreenVideoAd"},
        {AdKind::Banner, "AdLoadListener OnError: type 20001 err no ad to fill (scripted)", "LoadExpressBannerAd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loadCall);
        // Created before the app, so it also captures start-up messages and outlives the app.
        testing_support::LogCapture log;
        AdsApp stage({.fill = 0});  // the start-up loads fail
        CallBdcsj& bdcsj = stage.bdcsj();
        auto& sim = stage.bytedance().simulation();
        sim.scriptLoad(c.kind, LoadOutcome::NoFill);
        // Asking both tells whether an advert is available and starts a load when none is. The
        // banner is asked for through ShowBanner, so for that kind the last, successful ask also
        // puts a banner up.
        auto ask = [&] {
            switch (c.kind) {
            case AdKind::Rewarded: return bdcsj.CanReward();
            case AdKind::Interstitial: return bdcsj.CanInsert();
            default: return bdcsj.ShowBanner(720, 120, 7, "Banner");
            }
        };
        EXPECT_FALSE(ask());  // starts the scripted load
        stage.app.frames(3);
        EXPECT_TRUE(log.contains(c.log));
        // Counted after the failure, so the check a second later is about new calls only, however
        // many start-up made.
        std::size_t loads = sim.callsOf(c.loadCall).size();
        stage.app.wait(1);
        EXPECT_EQ(sim.callsOf(c.loadCall).size(), loads);  // nothing retried on its own

        sim.setSettings({.fillRate = 1, .loadDelaySeconds = 0});
        // Even with no delay the load completes in a later frame, so the call that starts it still
        // returns false.
        EXPECT_FALSE(ask());  // asking again starts a load, which now fills
        stage.app.frames(2);
        EXPECT_TRUE(ask());
    }
}

TEST(AdNetworksTest, AdmobEventsAreLoggedByStream) {
    testing_support::LogCapture log;
    AdsApp stage;
    // Set before admob is registered, so that its first load events are not filtered out.
    engine::setLogLevel(spdlog::level::info);  // the events are logged at info
    CallAdmob& admob = stage.registerAdmobFirst();
    // Only the interstitial is waited for; the rewarded video's loaded event must have been logged
    // by then too.
    ASSERT_TRUE(stage.framesUntil([&] { return admob.CanInsert(); }));
    EXPECT_TRUE(log.contains("CallAdmob : onInsertEvent---onAdLoaded : "));
    EXPECT_TRUE(log.contains("CallAdmob : onRewardEvent---onAdLoaded : "));
    EXPECT_EQ(stage.admob().properties().keywords, (std::vector<std::string>{"diagram", "league", "brambling"}));
    EXPECT_TRUE(stage.admob().properties().isAppMuted);
    EXPECT_EQ(stage.admob().properties().maxAdContentRating, "G");
    // ShowNative returns true at once, while its loaded event is given two frames to reach the
    // log.
    EXPECT_TRUE(admob.ShowNative(720, 120, 0, "Native"));
    stage.app.frames(2);
    EXPECT_TRUE(log.contains("CallAdmob : onNativeEvent---onAdLoaded : defaultNativeBanner"));
    // Puts the level back to warn, so later tests do not run at info.
    engine::setLogLevel(spdlog::level::warn);
}

// The overlay is the network's, not the scene's: it stays over a new scene.
TEST(AdNetworksTest, AnOverlayStaysAboveEverySceneUntilItCloses) {
    AdsApp stage;
    ASSERT_TRUE(stage.framesUntil([&] { return stage.ads().CanInsert(); }));
    // The callback is left empty because this test looks at the overlay and not at the result.
    ASSERT_TRUE(stage.ads().ShowInsert({}));
    stage.app.frames(1);
    stage.app.world().loadScene(1);
    // The new index is checked only after a few frames, which give the scene change time to take
    // effect.
    stage.app.frames(3);
    EXPECT_EQ(stage.app.world().sceneIndex(), 1);
    ASSERT_TRUE(stage.overlayShowing());
    // Just over the two-second lock, so the close button works. The tap then shows that the
    // overlay still takes input over the new scene.
    stage.app.wait(2.1f);
    ASSERT_TRUE(stage.app.tap("AdOverlay/CloseBtn"));
    stage.app.frames(1);
    EXPECT_FALSE(stage.overlayShowing());
}

}  // namespace
