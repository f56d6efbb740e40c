// What an advert tells the player and what its buttons do: a video with no
// reward after it promises none and closes after its seconds, 立即体验 opens
// the advertised game's page on the app's web server, and a page that
// cannot be opened is said on the advert itself.
#include "platform/url_opener.h"
#include "tests/shell/ads/ads_stage.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <httplib.h>

namespace advert_overlay_test {

using namespace ads_testing;

constexpr const char* kCountdown = "AdOverlay/Countdown";

// Records the pages asked for; `opens` says whether a browser took them.
class PageRecorder {
public:
    explicit PageRecorder(bool opens) {
        platform::UrlOpener::SetHandler([this, opens](const std::string& url) {
            pages.push_back(url);
            return opens;
        });
    }
    ~PageRecorder() { platform::UrlOpener::SetHandler({}); }
    std::vector<std::string> pages;
};

TEST(AdvertOverlayTest, AVideoWithoutARewardPromisesNoneAndClosesAfterItsSeconds) {
    struct Case {
        const char* what;
        bool admob;
        bool rewarded;  // ShowReward (a reward follows) or ShowAdvert (the games' advert after a pass)
        const char* shownFirst;
        bool closableAtOnce;
    };
    const Case cases[] = {
        {"bdcsj reward", false, true, "5 秒后获得奖励，现在关闭将没有奖励", true},
        {"bdcsj advert", false, false, "广告 · 5 秒后可关闭", false},
        {"admob reward", true, true, "5 秒后获得奖励，现在关闭将没有奖励", true},
        {"admob advert", true, false, "广告 · 5 秒后可关闭", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsApp stage;
        if (c.admob) {
            stage.registerAdmobFirst();
            stage.setLists({"admob"}, {{"admob", 1}});
        } else {
            stage.setLists({"bdcsj"}, {{"bdcsj", 1}});
        }
        ASSERT_TRUE(stage.framesUntil([&] { return stage.ads().CanReward(); }));
        Results results;
        ASSERT_TRUE(c.rewarded ? stage.ads().ShowReward(results.callback())
                               : stage.ads().ShowAdvert(100, results.callback()));  // 100: the video first
        stage.app.frames(1);
        ASSERT_TRUE(stage.overlayShowing());
        EXPECT_EQ(stage.app.text(kCountdown), c.shownFirst);
        ASSERT_TRUE(stage.app.tap("AdOverlay/CloseBtn"));
        stage.app.frames(2);
        EXPECT_EQ(stage.overlayShowing(), !c.closableAtOnce) << "closed at once";
        if (c.closableAtOnce) continue;

        EXPECT_EQ(stage.app.text("AdOverlay/CloseBtn/Text"), "5");
        stage.app.wait(5.1f);
        EXPECT_EQ(stage.app.text(kCountdown), "广告 · 可以关闭");
        ASSERT_TRUE(stage.app.tap("AdOverlay/CloseBtn"));
        ASSERT_TRUE(stage.framesUntil([&] { return !stage.overlayShowing() && !results.got.empty(); }));
        ASSERT_EQ(results.got.size(), 1u);
    }
}

// 立即体验 opens the page of the game the advert shows, as the more-games
// panel's 下载 does, and the app's web server serves it.
TEST(AdvertOverlayTest, PlayNowOpensTheAdvertisedGamesPage) {
    testing_support::TempDir serverDir;
    testing_support::PuzzleServerProcess server(serverDir.path());
    ASSERT_GT(server.port(), 0) << server.log();
    AdsSettingsScope settings({});
    testing_support::TestApp app([&](ProgramOptions& o) { o.server = o.geo = server.url(); });
    PageRecorder browser(true);
    httplib::Client web("127.0.0.1", server.port());

    auto* ads = AdsControl::Instance.get();
    ASSERT_NE(ads, nullptr);
    for (int shown = 0; shown < 2; ++shown) {  // two adverts, two games
        ASSERT_TRUE(app.framesUntil([&] { return ads->CanInsert(); }));
        ASSERT_TRUE(ads->ShowInsert({}));
        app.frames(1);
        const std::string title = app.text("AdOverlay/Card/Title");
        ASSERT_TRUE(app.tap("AdOverlay/Card/PlayBtn"));
        ASSERT_EQ(browser.pages.size(), static_cast<std::size_t>(shown + 1));
        const std::string page = browser.pages.back();
        ASSERT_EQ(page.rfind(server.url() + "/kvrt/games/", 0), 0u) << page;
        auto answer = web.Get(page.substr(server.url().size()));
        ASSERT_TRUE(answer) << page;
        EXPECT_EQ(answer->status, 200) << page;
        EXPECT_NE(answer->body.find("<h1>" + title + "</h1>"), std::string::npos) << page;
        EXPECT_EQ(app.text("AdOverlay/Card/Notice"), "");
        app.closeAdverts();
    }
    EXPECT_NE(browser.pages[0], browser.pages[1]);
}

// Without a browser the advert says so on its own card, where the player looks.
TEST(AdvertOverlayTest, PlayNowWithoutABrowserSaysSoOnTheAdvert) {
    AdsApp stage;
    PageRecorder noBrowser(false);
    ASSERT_TRUE(stage.framesUntil([&] { return stage.ads().CanInsert(); }));
    ASSERT_TRUE(stage.ads().ShowInsert({}));
    stage.app.frames(1);
    ASSERT_TRUE(stage.app.tap("AdOverlay/Card/PlayBtn"));
    EXPECT_EQ(noBrowser.pages.size(), 1u);
    EXPECT_EQ(stage.app.text("AdOverlay/Card/Notice"), platform::UrlOpener::kNoBrowserText);
    EXPECT_EQ(stage.app.toast(), "") << "not a second time in the toast under the advert";
    EXPECT_TRUE(stage.overlayShowing()) << "the advert stays";
}

}  // namespace advert_overlay_test
