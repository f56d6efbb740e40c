// The teen-mode overlay itself: one overlay above every scene whatever
// loads, its back stack, and quitting from the lock.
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

}  // namespace
