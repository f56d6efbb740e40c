// The hub's locked puzzle guide: the stored lock state, the unlock dialog
// and its toasts, and unlocking through a rewarded video watched to its end.
#include "engine/render/draw_list.h"
#include "engine/store/settings_service.h"
#include "shell/lock/lock_button.h"
#include "shell/lock/lock_control.h"
#include "tests/shell/ads/ads_stage.h"

#include <algorithm>

namespace {

using ads_testing::AdKind;
using ads_testing::AdsApp;
using ads_testing::NetworkSetup;
using ads_testing::ShowOutcome;

constexpr const char* kGuide = "Canvas/Header/GuideBtn";
constexpr const char* kDialog = "Canvas/LockControl/LockPanel";
constexpr const char* kGuidePanel = "GameRoot/UpperCanvas/TSPanel";
constexpr const char* kKey = "HubGuideLock";

// The hub with the guide's lock key as a test stored it (nothing: missing),
// and a count of the guide's clicks.
struct LockStage {
    // The order matters: the app has already loaded its hub when the key is written, so the scene
    // is loaded again to make the button read it. The click listener comes last because the reload
    // replaces the button it would have been attached to.
    explicit LockStage(std::optional<int> stored, NetworkSetup setup = {}) : app(setup) {
        if (stored) store().setInt(kKey, *stored);
        app.app.world().loadScene(0);  // the hub again, reading the key as it is now
        app.app.frames(2);
        button().onClick.add([this] { ++clicks; });
    }
    engine::SettingsStore& store() { return app.app.world().system<engine::SettingsService>()->store(); }
    // The button is looked up afresh on each call, so a scene reload leaves no stale reference.
    // The result is dereferenced unchecked, so the hub scene must be loaded.
    LockButton& button() { return *app.app.world().find(kGuide)->getComponent<LockButton>(); }
    bool padlockShown() { return app.app.active(std::string(kGuide) + "/Lock"); }
    // An inactive toast gives an empty string, so old text left in a hidden label does not count
    // as shown.
    std::string toast() { return app.app.active("GameRoot/Toast/Text") ? app.app.text("GameRoot/Toast/Text") : ""; }

    AdsApp app;
    int clicks = 0;
};

TEST(LockButtonTest, TheStoredKeyDecidesWhetherTheButtonClicksThrough) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool locked;
    };
    // A stored 0 is the one value here that unlocks. A missing key and the odd value 7 both lock,
    // so an unknown state never opens the guide.
    const Case cases[] = {
        {"key holds 0", 0, false},
        {"key holds 1", 1, true},
        {"key missing (a fresh install)", std::nullopt, true},
        {"key holds another number", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LockStage stage(c.stored);
        EXPECT_EQ(stage.button().LockFlag(), c.locked);
        EXPECT_EQ(stage.padlockShown(), c.locked);
        ASSERT_TRUE(stage.app.app.tap(kGuide));
        stage.app.app.frames(1);
        // A tap goes one of two ways: unlocked, it counts as a click and opens the guide panel;
        // locked, the click is held back and the dialog opens instead.
        EXPECT_EQ(stage.clicks, c.locked ? 0 : 1);
        EXPECT_EQ(stage.app.app.active(kGuidePanel), !c.locked);
        EXPECT_EQ(stage.app.app.active(kDialog), c.locked);
    }
}

TEST(LockButtonTest, ClosingTheDialogLeavesTheButtonLockedAndFiresNothing) {
    LockStage stage(std::nullopt);
    ASSERT_TRUE(stage.app.app.tap(kGuide));
    ASSERT_TRUE(stage.app.app.tap(std::string(kDialog) + "/CloseBtn"));
    stage.app.app.frames(2);
    EXPECT_FALSE(stage.app.app.active(kDialog));
    EXPECT_EQ(stage.clicks, 0);
    EXPECT_TRUE(stage.button().LockFlag());
    EXPECT_TRUE(stage.padlockShown());
    EXPECT_FALSE(stage.store().hasKey(kKey));  // nothing changed, nothing written
    // The dialog keeps the action to run after an unlock in lock_call. It has to be empty after
    // closing, or a later unlock could fire this abandoned click.
    EXPECT_FALSE(LockControl::Instance->lock_call);
}

TEST(LockButtonTest, AVideoWatchedToItsEndUnlocksAndFiresTheClickOnceStraightAway) {
    LockStage stage(std::nullopt);
    std::vector<bool> changes;
    stage.button().onChanged.add([&](bool locked) { changes.push_back(locked); });
    // The rewarded video has to be ready before the unlock button is tapped, otherwise the tap
    // would take the path that shows the no-advert toast.
    ASSERT_TRUE(stage.app.framesUntil([&] { return stage.app.ads().CanReward(); }));
    ASSERT_TRUE(stage.app.app.tap(kGuide));
    ASSERT_TRUE(stage.app.app.tap(std::string(kDialog) + "/UnlockBtn"));
    stage.app.app.frames(1);
    ASSERT_TRUE(stage.app.overlayShowing());
    // At 4.5 seconds the video is still running and nothing may be granted; one more second takes
    // it past its end. The reward thus falls between about 4.5 and 5.5 seconds, while the overlay
    // is still open.
    stage.app.app.wait(4.5f);
    EXPECT_EQ(stage.clicks, 0);
    stage.app.app.wait(1.0f);  // the countdown ran out: the video played to its end
    EXPECT_EQ(stage.clicks, 1);
    EXPECT_FALSE(stage.button().LockFlag());
    // Comparing the whole list proves that the change was announced once, with false for unlocked.
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The fallback of 1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(stage.store().getInt(kKey, 1), 0);
    EXPECT_FALSE(stage.app.app.active(kDialog));

    ASSERT_TRUE(stage.app.app.tap("AdOverlay/CloseBtn"));
    stage.app.app.wait(0.5f);
    EXPECT_EQ(stage.clicks, 1);  // closing the finished video adds nothing
    EXPECT_TRUE(stage.app.app.active(kGuidePanel));
    EXPECT_FALSE(stage.padlockShown());

    ASSERT_TRUE(stage.app.app.tap(kGuidePanel + std::string("/CloseBtn")));
    ASSERT_TRUE(stage.app.app.tap(kGuide));  // unlocked now: straight through
    EXPECT_EQ(stage.clicks, 2);
    EXPECT_FALSE(stage.app.app.active(kDialog));
}

TEST(LockButtonTest, WithoutAFinishedVideoTheDialogStaysOpenWithItsToast) {
    struct Case {
        const char* name;
        NetworkSetup setup;
        bool closeEarly;
        const char* toast;
    };
    const Case cases[] = {
        {"no advert to show", {.off = true}, false, LockControl::NoAdvertText},
        {"video closed early", {}, true, LockControl::FailedText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LockStage stage(std::nullopt, c.setup);
        stage.app.app.wait(0.3f);
        // The outcome is scripted before the unlock button is tapped, because that tap starts the
        // show.
        if (c.closeEarly) stage.app.bytedance().simulation().scriptShow(AdKind::Rewarded, ShowOutcome::CloseEarly);
        ASSERT_TRUE(stage.app.app.tap(kGuide));
        ASSERT_TRUE(stage.app.app.tap(std::string(kDialog) + "/UnlockBtn"));
        stage.app.app.wait(0.3f);
        // Both failures keep the dialog open and the lock in place, so the player can try again;
        // the toast text is what tells them apart.
        EXPECT_EQ(stage.toast(), c.toast);
        EXPECT_TRUE(stage.app.app.active(kDialog));
        EXPECT_TRUE(stage.button().LockFlag());
        EXPECT_EQ(stage.clicks, 0);
        EXPECT_FALSE(stage.app.overlayShowing());
    }
}

// The guide opened: every line of its text is drawn clear above its 知道了 button.
TEST(LockButtonTest, TheGuideTextStandsClearOfItsButton) {
    LockStage stage(0);
    ASSERT_TRUE(stage.app.app.tap(kGuide));
    stage.app.app.frames(1);
    ASSERT_TRUE(stage.app.app.active(kGuidePanel));
    const std::string body = std::string(kGuidePanel) + "/Body";
    const std::string closeBtn = std::string(kGuidePanel) + "/CloseBtn";
    // The starting values lie beyond any real position, so the first match replaces them. A
    // buttonTop still at 1e9 afterwards means that the button was not drawn.
    float textBottom = -1, buttonTop = 1e9f;
    int lines = 0;
    // The check reads the draw commands of the last frame, not the layout, so it measures where
    // text and button really land. Commands are matched by the path of the object that drew them.
    for (const auto& cmd : stage.app.app.lastFrame().commands) {
        if (cmd.kind == engine::DrawCommand::Kind::Text && cmd.source == body) {
            textBottom = std::max(textBottom, cmd.rect.y + cmd.rect.h);
            ++lines;
        }
        // The button is drawn as triangles, so its top edge is the smallest y among its vertices,
        // y growing downwards.
        if (cmd.kind == engine::DrawCommand::Kind::Triangles && cmd.source == closeBtn)
            for (const auto& v : cmd.vertices) buttonTop = std::min(buttonTop, v.pos.y);
    }
    ASSERT_GT(lines, 0) << "the guide text is drawn";
    ASSERT_LT(buttonTop, 1e9f) << "the button is drawn";
    // At least 12 units must lie between them: text ending at 600 needs a button starting at 612
    // or lower.
    EXPECT_LE(textBottom + 12, buttonTop) << "the last line touches the button";
}

}  // namespace
