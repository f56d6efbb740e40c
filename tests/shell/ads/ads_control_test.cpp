// The advert façade through the real adapters and the simulated networks:
// the order networks are tried in, the ratio draw, what reaches analytics,
// and the callback that comes exactly once.
#include "tests/shell/ads/ads_stage.h"

#include <algorithm>

namespace {

using namespace ads_testing;

// plain and weights are the two arguments of setLists. Each case fills them so that neither offers
// a usable network, by being empty, by naming unregistered ones or by giving weight zero.
struct FallbackCase {
    const char* name;
    std::vector<std::string> plain;
    std::map<std::string, std::int32_t> weights;
};

TEST(AdsControlTest, WithNoUsableNameInTheListsTheFallbackPassStillReachesBdcsj) {
    const FallbackCase cases[] = {
        {"empty lists", {}, {}},
        {"only names that are not registered", {"gdt", "ks"}, {{"gdt", 30}, {"ks", 5}}},
        {"weights that are all zero", {}, {{"bdcsj", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsApp stage;
        stage.setLists(c.plain, c.weights);
        ASSERT_TRUE(stage.framesUntil([&] { return stage.ads().CanReward(); }));
        // Makes the video run to its end by itself, so no tap on the overlay is needed.
        stage.bytedance().simulation().scriptShow(AdKind::Rewarded, ShowOutcome::WatchToEnd);

        Results results;
        EXPECT_TRUE(stage.ads().ShowReward(results.callback()));
        EXPECT_TRUE(results.got.empty());  // the result comes when the advert is over
        ASSERT_TRUE(stage.framesUntil([&] { return !stage.overlayShowing() && !results.got.empty(); }));
        // Three more frames give a duplicate callback the chance to show up before the comparison.
        stage.app.frames(3);
        EXPECT_EQ(results.got, (std::vector<Result>{{"bdcsj", AdvertType::Reward}}));
        // One label for the whole request, however many passes looked for a network. "4" is the
        // rewarded kind; interstitial requests report "3".
        EXPECT_EQ(stage.labelsOf("AdGain"), std::vector<std::string>{"4"});
        EXPECT_EQ(stage.labelsOf("ShowADS"), std::vector<std::string>{"激励—主页面"});
    }
}

// With weights admob 0 and bdcsj 10, the weighted pass can pick only bdcsj. When bdcsj has no
// advert the fallback pass ignores the weights and reaches admob.
TEST(AdsControlTest, AZeroWeightKeepsANetworkOutOfTheWeightedPassButNotOutOfTheFallback) {
    struct Case {
        const char* name;
        bool bdcsjHasAnAdvert;
        const char* expectedNetwork;
    };
    const Case cases[] = {
        {"bdcsj ready: the weighted pass shows it, admob is not asked", true, "bdcsj"},
        {"bdcsj refuses: admob shows in the fallback pass", false, "admob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsApp stage({.fill = c.bdcsjHasAnAdvert ? 1.0 : 0.0});
        CallAdmob& admob = stage.registerAdmobFirst();  // first in registration order, as on iOS
        // Admob gets settings of its own, so it has an advert even in the case where the stage's
        // fill is 0. The wait below confirms this before anything is requested.
        platform::AdNetworkSettings admobFills;
        admobFills.loadDelaySeconds = 0;
        stage.admob().simulation().setSettings(admobFills);
        ASSERT_TRUE(stage.framesUntil([&] { return admob.CanInsert(); }));
        ASSERT_TRUE(stage.framesUntil([&] { return stage.bdcsj().CanInsert() == c.bdcsjHasAnAdvert; }, 5));
        stage.setLists({}, {{"admob", 0}, {"bdcsj", 10}});
        // Both networks are scripted to close by themselves, so the result arrives whichever one
        // shows, and its name tells which it was.
        stage.bytedance().simulation().scriptShow(AdKind::Interstitial, ShowOutcome::Close);
        stage.admob().simulation().scriptShow(AdKind::Interstitial, ShowOutcome::Close);

        Results results;
        EXPECT_TRUE(stage.ads().ShowInsert(results.callback()));
        ASSERT_TRUE(stage.framesUntil([&] { return !results.got.empty(); }));
        EXPECT_EQ(results.got, (std::vector<Result>{{c.expectedNetwork, AdvertType::Insert}}));
        // The result alone would not reveal a needless call to admob, so its show calls are
        // counted too.
        EXPECT_EQ(stage.admob().simulation().callsOf("showInterstitial").size(), c.bdcsjHasAnAdvert ? 0u : 1u);
    }
}

// Nothing can be served: each request tries both kinds, in the drawn order,
// and reports each try as "AdGain" — the order of those labels shows which
// kind came first.
TEST(AdsControlTest, TheRatioDecidesWhichKindIsTriedFirst) {
    struct Case {
        int ratio;
        int rewardFirstAtLeast, rewardFirstAtMost;  // of kDraws
    };
    constexpr int kDraws = 200;
    // Ratio 0 must never put the rewarded kind first and 100 must always do so. At 40 the expected
    // count is 80 of 200 draws, and 60 to 100 allows nearly three standard deviations on either
    // side.
    const Case cases[] = {{0, 0, 0}, {100, kDraws, kDraws}, {40, 60, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        AdsApp stage({.fill = 0});
        stage.setLists({}, {});
        // Reseeding after start-up makes the draws the same on every run, whatever random numbers
        // the app used before.
        stage.app.world().random().reseed(20240601);
        int rewardFirst = 0;
        for (int i = 0; i < kDraws; ++i) {
            Results results;
            // ShowAdvert returns false yet still calls back before returning, which is why the
            // result can be checked without running a frame.
            EXPECT_FALSE(stage.ads().ShowAdvert(c.ratio, results.callback()));
            EXPECT_EQ(results.got, (std::vector<Result>{{"", AdvertType::None}}));  // at once, once
        }
        auto gains = stage.labelsOf("AdGain");
        ASSERT_EQ(gains.size(), 2u * kDraws);
        for (int i = 0; i < kDraws; ++i) {
            // Request i owns labels 2i and 2i+1. If they differ, both kinds were tried once, and
            // the first being "4" means the rewarded kind led; the comparison adds 1 or 0.
            EXPECT_NE(gains[2 * i], gains[2 * i + 1]);
            rewardFirst += gains[2 * i] == "4";
        }
        EXPECT_GE(rewardFirst, c.rewardFirstAtLeast);
        EXPECT_LE(rewardFirst, c.rewardFirstAtMost);
        EXPECT_TRUE(stage.labelsOf("ShowADS").empty());
    }
}

TEST(AdsControlTest, ARequestNobodyCanServeCallsBackAtOnceAndReportsOnlyAdGain) {
    // gains lists the expected labels in the order of the tries. ShowAdvert tries both kinds, here
    // rewarded before interstitial, while the other two report their own kind only.
    struct Case {
        const char* name;
        std::function<bool(AdsControl&, AdCallback)> request;
        std::vector<std::string> gains;
    };
    const Case cases[] = {
        {"ShowInsert", [](AdsControl& a, AdCallback cb) { return a.ShowInsert(std::move(cb)); }, {"3"}},
        {"ShowReward", [](AdsControl& a, AdCallback cb) { return a.ShowReward(std::move(cb)); }, {"4"}},
        {"ShowAdvert", [](AdsControl& a, AdCallback cb) { return a.ShowAdvert(std::move(cb)); }, {"4", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsApp stage({.off = true});
        // Gives a start-up load time to finish, so the two false answers below do not merely mean
        // that it is still loading.
        stage.app.wait(0.5f);
        EXPECT_FALSE(stage.ads().CanInsert());
        EXPECT_FALSE(stage.ads().CanReward());
        Results results;
        EXPECT_FALSE(c.request(stage.ads(), results.callback()));
        EXPECT_EQ(results.got, (std::vector<Result>{{"", AdvertType::None}}));
        stage.app.wait(0.5f);
        EXPECT_EQ(results.got.size(), 1u);  // no late second result
        EXPECT_EQ(stage.labelsOf("AdGain"), c.gains);
        EXPECT_TRUE(stage.labelsOf("ShowADS").empty());
        EXPECT_FALSE(stage.overlayShowing());
    }
}

// The second request is refused although CanReward is true, so the reason is the open advert and
// not a missing one. The refused caller gets its empty result at once and the first caller's show
// goes on undisturbed.
TEST(AdsControlTest, AShowWhileAnAdvertIsStillOpenIsRefusedAndBothRequestsHearOnce) {
    AdsApp stage;
    stage.setLists({}, {});
    ASSERT_TRUE(stage.framesUntil([&] { return stage.ads().CanReward(); }));
    Results first, second;
    ASSERT_TRUE(stage.ads().ShowReward(first.callback()));
    stage.app.frames(2);
    EXPECT_TRUE(stage.ads().CanReward());  // the video is kept while it plays
    EXPECT_FALSE(stage.ads().ShowReward(second.callback()));
    EXPECT_EQ(second.got, (std::vector<Result>{{"", AdvertType::None}}));

    // Longer than the rewarded countdown, so the first request earns its reward before the close.
    stage.app.wait(5.2f);
    ASSERT_TRUE(stage.app.tap("AdOverlay/CloseBtn"));
    ASSERT_TRUE(stage.framesUntil([&] { return !stage.overlayShowing(); }));
    stage.app.frames(3);
    EXPECT_EQ(first.got, (std::vector<Result>{{"bdcsj", AdvertType::Reward}}));
    // Still one: the end of the first video must not reach the refused request's callback.
    EXPECT_EQ(second.got.size(), 1u);
}

TEST(AdsControlTest, ABannerGoesToTheFirstNetworkThatHasOneAndHidesByName) {
    AdsApp stage;
    stage.setLists({}, {});
    // ShowBanner has nothing to show until a banner has loaded, so the start-up load gets two
    // frames to finish.
    stage.app.frames(2);  // the banner loaded at start-up
    stage.ads().ShowBanner(720, 120, 7);
    stage.app.frames(2);
    EXPECT_NE(stage.app.world().find("AdBanner"), nullptr);
    stage.ads().HideBanner();
    stage.app.frames(1);
    EXPECT_EQ(stage.app.world().find("AdBanner"), nullptr);
    // Hiding must release the network's advert exactly once, besides removing the object from the
    // scene.
    EXPECT_EQ(stage.bytedance().simulation().callsOf("DestroyExpressAd").size(), 1u);
}

}  // namespace
