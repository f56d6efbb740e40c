// Leaving for the hub: the result is asked for and submitted once, then the
// hub comes back with the game id 0; Escape leaves as the home button does;
// a game with nothing to report sends nothing; over a full-screen advert
// Escape is the advert's close button, not the game's way out.
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "platform/ads/ad_overlay.h"
#include "shell/core/game_data.h"
#include "shell/play/hub_exit.h"
#include "shell/play/member_action.h"
#include "shell/ui/widgets.h"
#include "tests/shell/play/play_stage.h"

#include <gtest/gtest.h>

namespace play_hub_exit_test {

using play::HubExit;
using play::Submission;

// Builds a scene with a HubExit and a title bar whose home button calls the same Leave. Tests
// leave by a call, the button or Escape, then compare how often the result was asked for.
class HubExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = play_testing::AppWithScene([this](engine::World& world) {
            engine::GameObject& canvas = engine::createCanvas(world, "Canvas", 0).gameObject();
            auto& exit = canvas.addComponent<HubExit>();
            exit.gameNumber = 6;
            // Counts its calls, so that a result asked for twice shows up in asked.
            exit.submission = [this]() -> std::optional<Submission> {
                ++asked;
                return Submission{3, 95};
            };
            widgets::titleBar(canvas, "游戏", play::MemberAction(exit, &HubExit::Leave));
        });
        // Set to a game other than the hub, so that the hub value found after leaving proves a
        // change.
        GameData::dicGame = GameData::GameName::黑白迭代;
    }
    // dicGame is static and outlives the fixture; without the reset the next test would start with
    // the value left here.
    void TearDown() override { GameData::dicGame = GameData::GameName::主页面; }

    // Dereferences Instance unchecked, so call it only while the test scene's HubExit exists.
    HubExit& exit() { return *HubExit::Instance; }
    // Leaving takes effect over the following frames, so two are stepped before the scene index
    // and game id are read.
    void expectBackOnTheHub() {
        app->frames(2);
        EXPECT_EQ(app->world().sceneIndex(), 0);
        EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    }

    std::unique_ptr<testing_support::TestApp> app;
    int asked = 0;
};

TEST_F(HubExitTest, LeavesOnceAndAsksForTheResultOnce) {
    ASSERT_TRUE(HubExit::Instance);
    EXPECT_TRUE(exit().Leave());
    // No frame has run since the first Leave, so the refusal comes from the exit's own state and
    // not from a scene change.
    EXPECT_FALSE(exit().Leave()) << "already on the way";
    play_testing::PressKey(*app, "Escape");  // Escape in the frame the scene ends: nothing more
    app->frames(1);
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

TEST_F(HubExitTest, TheHomeButtonLeaves) {
    ASSERT_TRUE(app->tap("Canvas/TitleBar/HomeBtn"));
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

TEST_F(HubExitTest, EscapeLeavesAsTheHomeButtonDoes) {
    play_testing::PressKey(*app, "Escape");
    app->frames(1);
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

TEST_F(HubExitTest, NoResultMeansNothingIsAskedTwiceAndTheHubStillComes) {
    // Replaces the fixture's callback with one that still counts but has no result to give.
    exit().submission = [this]() -> std::optional<Submission> {
        ++asked;
        return std::nullopt;
    };
    // Switches off only the key: the direct Leave below still works.
    exit().escapeGoesHome = false;
    play_testing::PressKey(*app, "Escape");
    app->frames(1);
    EXPECT_FALSE(exit().leaving()) << "Escape switched off";
    EXPECT_TRUE(exit().Leave());
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

struct AdvertCase {
    const char* name;
    platform::AdOverlayKind kind;
    float shownFor;     // seconds the advert is up before Escape
    bool escapeCloses;  // else the advert stays (an interstitial's locked close)
    friend void PrintTo(const AdvertCase& c, std::ostream* os) { *os << c.name; }
};

class EscapeOverAnAdvert : public HubExitTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(EscapeOverAnAdvert, IsTheAdvertsCloseButtonAndTheGameStays) {
    const AdvertCase& c = GetParam();
    // Has three states: empty while the advert is open, false once closed without a reward, true
    // once closed after completion.
    std::optional<bool> closedWithReward;
    platform::AdOverlayHooks hooks;
    hooks.closed = [&](bool completed) { closedWithReward = completed; };
    platform::OpenAdOverlay(app->world(), c.kind, {"数字连线", "按数字顺序连满格子", engine::Color::rgb(0x3AA57A)},
                            "test network", std::move(hooks));
    app->frames(1);
    // The time on screen decides the interstitial cases: 0.5 seconds falls within the close lock,
    // the lock time plus 0.5 lies past it.
    app->wait(c.shownFor);
    play_testing::PressKey(*app, "Escape");
    app->frames(2);
    EXPECT_EQ(asked, 0) << "the game did not leave";
    EXPECT_EQ(app->world().sceneIndex(), play_testing::kTestScene);
    // Both sides are booleans: the overlay must be gone exactly when the case says Escape closes
    // it.
    EXPECT_EQ(app->world().find("AdOverlay") == nullptr, c.escapeCloses);
    if (c.escapeCloses) EXPECT_EQ(closedWithReward, std::optional<bool>(false)) << "closed early: no reward";
    else EXPECT_FALSE(closedWithReward.has_value());

    // Once the advert is gone, Escape leaves the game again.
    if (!c.escapeCloses) {
        // Waiting the whole lock time on top of what has already passed is sure to unlock the
        // close button before the tap.
        app->wait(platform::AdOverlay::kInterstitialLockSeconds);
        ASSERT_TRUE(app->tap("AdOverlay/CloseBtn"));
        app->frames(1);
    }
    play_testing::PressKey(*app, "Escape");
    app->frames(1);
    // Still 1 after two presses of Escape: the first was taken by the advert, the second left the
    // game.
    EXPECT_EQ(asked, 1);
    expectBackOnTheHub();
}

// The last argument names each test after its case, so a case name must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Adverts, EscapeOverAnAdvert,
    ::testing::Values(AdvertCase{"RewardedVideo", platform::AdOverlayKind::Rewarded, 1, true},
                      AdvertCase{"LockedInterstitial", platform::AdOverlayKind::Interstitial, 0.5f, false},
                      AdvertCase{"OpenInterstitial", platform::AdOverlayKind::Interstitial,
                                 platform::AdOverlay::kInterstitialLockSeconds + 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace play_hub_exit_test
