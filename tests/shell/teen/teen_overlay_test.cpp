// The teen-mode overlay itself: one overlay above every scene whatever
// loads, its back stack, and quitting from the lock.
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "teen/call_fcm.h"
#include "teen/fcm_not_destroy.h"
#include "tests/shell/teen/teen_stage.h"
#include "tests/support/log_capture.h"

namespace {

using namespace teen_testing;

int Overlays(engine::World& world) {
    int n = 0;
    for (auto* root : world.roots())
        if (root->name() == "FCM_Canvas" && !root->destroyed()) ++n;
    return n;
}

TEST(TeenOverlay, TheOfferCoversTheHubAndIsDrawnAboveEveryCanvas) {
    auto app = StartTeenApp();
    app->frames(1);
    ASSERT_TRUE(app->active("FCM_Canvas/Panel1"));
    int highestOther = -1000000;
    for (engine::Component* c : app->world().allComponents())
        if (auto* canvas = dynamic_cast<engine::Canvas*>(c); canvas && canvas->gameObject().name() != "FCM_Canvas")
            highestOther = std::max(highestOther, canvas->sortOrder);
    EXPECT_GT(app->world().find("FCM_Canvas")->getComponent<engine::Canvas>()->sortOrder, highestOther);
    // A tap meant for the hub lands on the offer.
    ASSERT_TRUE(app->tap("Canvas/HubPanel/Page1/NWBT"));
    app->frames(2);
    EXPECT_EQ(app->world().sceneIndex(), 0);
    // "我知道了" hides the overlay for the run; the hub takes taps again.
    ASSERT_TRUE(app->tap("FCM_Canvas/Panel1/WzdlBtn"));
    EXPECT_FALSE(app->active("FCM_Canvas"));
    ASSERT_TRUE(app->tap("Canvas/HubPanel/Page1/NWBT"));
    app->frames(2);
    EXPECT_EQ(app->world().sceneIndex(), 1);
}

TEST(TeenOverlay, LoadingTheHubAgainLeavesOneOverlayCountingOnce) {
    FCM::PasswordHash::MinimumCostScope quickHashes;
    auto app = StartTeenApp();
    TurnOn(*app);
    CountSecond(*app);
    engine::GameObject* overlay = app->world().find("FCM_Canvas");
    PanelControy* control = PanelControy::nInstace.get();
    for (int scene : {6, 0, 0}) {
        app->world().loadScene(scene);
        app->frames(2);
        EXPECT_EQ(app->world().sceneIndex(), scene);
        EXPECT_EQ(Overlays(app->world()), 1);
        EXPECT_EQ(app->world().find("FCM_Canvas"), overlay);
        EXPECT_EQ(PanelControy::nInstace.get(), control);
    }
    EXPECT_NE(CallFCM::nInstace.get(), nullptr);  // the hub's CallFCM of the last load
    const int before = Counted();
    CountSeconds(*app, 3);
    EXPECT_EQ(Counted(), before + 3);
    TimeJud::nInstace->mTimeJud = 0;
    app->wait(2.5f);  // two and a half seconds of frames count two seconds, not four
    EXPECT_EQ(Counted(), before + 5);
}

TEST(TeenOverlay, TheBackButtonNeverRemovesTheLastPanel) {
    auto app = StartTeenApp();
    app->frames(1);
    PanelControy& control = *PanelControy::nInstace;
    ASSERT_EQ(control.openObj.size(), 1u);  // the offer
    control.ReturnBtn();
    EXPECT_EQ(control.openObj.size(), 1u);
    EXPECT_TRUE(app->active("FCM_Canvas/Panel1"));

    // Showing a panel again moves it to the top instead of adding it twice.
    control.ShowPanel4(true);
    control.ShowPanel5(true);
    control.ShowPanel4(true);
    ASSERT_EQ(control.openObj.size(), 3u);
    EXPECT_EQ(control.openObj.back().get(), control.Panel4.get());
    control.ReturnBtn();  // Panel4 goes; Panel5 under it shows again
    EXPECT_FALSE(app->active("FCM_Canvas/Panel4"));
    EXPECT_TRUE(app->active("FCM_Canvas/Panel5"));
    control.ReturnBtn();  // Panel5 goes; one panel left, which stays as it is
    EXPECT_FALSE(app->active("FCM_Canvas/Panel5"));
    EXPECT_EQ(control.openObj.size(), 1u);
}

TEST(TeenOverlay, QuittingFromTheLockWorksInEveryScene) {
    FCM::PasswordHash::MinimumCostScope quickHashes;
    for (int scene : {0, 6}) {
        SCOPED_TRACE(scene);
        testing_support::LogCapture log;
        auto app = StartTeenApp({.logLevel = "info"});
        TurnOn(*app);
        EXPECT_TRUE(log.contains("进入回调:开启青少年模式"));
        if (scene != 0) {
            app->world().loadScene(scene);  // the hub scene and its CallFCM go
            app->frames(2);
            EXPECT_EQ(CallFCM::nInstace.get(), nullptr);
        }
        CountSecond(*app);
        FCM::DataSave::SetSaveData(TimeJud::saveNmae, 5400);
        CountSecond(*app);
        ASSERT_TRUE(app->active("FCM_Canvas/Panel7"));
        EXPECT_FALSE(app->world().quitRequested());
        ASSERT_TRUE(app->tap("FCM_Canvas/Panel7/TCBtn"));
        EXPECT_TRUE(app->world().quitRequested());
        EXPECT_TRUE(log.contains("进入回调:退出"));
    }
}

// The teen-mode button stays up over every screen while teen mode is on, so
// it must not sit on any of their buttons or texts (a tap there would open
// the teen-mode settings instead): the hub and each game as it opens.
TEST(TeenOverlay, TheTeenModeButtonCoversNothingOfAnyScreen) {
    FCM::PasswordHash::MinimumCostScope quickHashes;
    testing_support::TempDir data;
    SeedTeenMode(data.path(), FCM::PasswordHash::Hash(kGuardian), 10, kWednesdayNoon);
    auto app = StartTeenApp({.dataDir = &data.path()});
    constexpr const char* kButton = "FCM_Canvas/PanelNSNBtn";
    auto bounds = [](const engine::DrawCommand& cmd) {
        if (cmd.kind == engine::DrawCommand::Kind::Text) return cmd.rect;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& v : cmd.vertices) {
            x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
            x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
        }
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    for (int scene = 0; scene <= 9; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        if (scene > 0) app->world().loadScene(scene);
        app->wait(5.5f);  // the remaining-time notice gives its place back to the button
        ASSERT_TRUE(app->active(kButton));
        const auto& commands = app->lastFrame().commands;
        engine::Rect button{};
        for (const auto& cmd : commands)
            if (cmd.source == kButton && cmd.kind == engine::DrawCommand::Kind::Triangles) button = bounds(cmd);
        ASSERT_GT(button.w, 0) << "the button is drawn";
        for (const auto& cmd : commands) {
            if (cmd.source.rfind("FCM_Canvas", 0) == 0) continue;
            engine::GameObject* o = app->world().find(cmd.source);
            const bool control = o && o->getComponent<engine::Button>();
            if (cmd.kind != engine::DrawCommand::Kind::Text && !control) continue;
            const engine::Rect r = bounds(cmd);
            const engine::Rect overlap = r.intersect(button);
            EXPECT_FALSE(overlap.w > 0 && overlap.h > 0) << cmd.source << " lies under the teen-mode button";
        }
    }
}

}  // namespace
