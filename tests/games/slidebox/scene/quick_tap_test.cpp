// A tap whose press and release reach the game in one frame (a quick click on
// a slow frame) still moves the square under it.
#include "slidebox_stage.h"


#include <gtest/gtest.h>

namespace slidebox_quick_tap_test {

using slidebox_scene_testing::SlideboxStage;

TEST(SlideboxQuickTap, APressAndReleaseInOneFrameMovesTheSquare) {
    SlideboxStage stage;
    ASSERT_TRUE(stage.OpenLevel(1));
    slidebox::Square* square = stage.service<slidebox::GameFieldManager>().Squares().front();
    const float startX = square->Pos().x;
    auto at = engine::screenCenterOf(stage.world(), stage.app.program().runtime().viewport(), *square->Trans());
    ASSERT_TRUE(at.has_value());

    stage.QueueQuickTap(*at);
    stage.Settle();
    EXPECT_NE(square->Pos().x, startX);
}

}  // namespace slidebox_quick_tap_test

namespace slidebox_overlay_tap_test {

// A press on a button drawn over the board is the button's: the teen-mode
// offer's "我知道了" lies over level 1's square and closes the offer without
// moving the square (which would solve the level unseen).
TEST(SlideboxOverlayTap, APressOnAnOverlaysButtonMovesNoSquareUnderIt) {
    testing_support::TestApp app([](ProgramOptions& o) { o.scene = 9; }, testing_support::TestApp::TeenOffer::Shown);
    app.frames(2);
    slidebox::PrefsCenter::SetIsTestLevel(true);
    slidebox::PrefsCenter::SetTestLevelNumber(1);
    app.world().loadScene(9);
    app.frames(2);
    ASSERT_TRUE(app.framesUntil([&] { return app.active(slidebox_scene_testing::kInGame + "BtnStepBack"); }));
    app.wait(2);
    auto* context = app.world().find("SceneContext")->getComponent<engine::di::SceneContext>();
    slidebox::Square* square = context->container().Resolve<slidebox::GameFieldManager>().Squares().front();
    const engine::Vec3 before = square->Pos();
    const std::string button = "FCM_Canvas/Panel1/WzdlBtn";
    ASSERT_TRUE(app.active(button));
    const engine::Rect& viewport = app.program().runtime().viewport();
    auto over = engine::screenCenterOf(app.world(), viewport, *app.world().find(button));
    auto under = engine::screenCenterOf(app.world(), viewport, *square->Trans());
    ASSERT_TRUE(over && under);
    ASSERT_LT(std::fabs(over->y - under->y), 40.0f) << "the button no longer lies over the square";
    ASSERT_TRUE(app.tap(button));
    app.wait(1);
    EXPECT_FALSE(app.active(button));
    EXPECT_EQ(square->Pos().x, before.x);
    EXPECT_EQ(square->Pos().y, before.y);
}

}  // namespace slidebox_overlay_tap_test
