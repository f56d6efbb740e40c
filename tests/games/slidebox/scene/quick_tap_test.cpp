// A tap whose press and release reach the game in one frame (a quick click on
// a slow frame) still moves the square under it.
#include "slidebox_stage.h"

#include "engine/ui/event_system.h"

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

    auto& events = stage.app.program().runtime().events();
    for (auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp}) {
        engine::InputEvent e;
        e.kind = kind;
        e.pos = *at;
        events.queue(e);
    }
    stage.Settle();
    EXPECT_NE(square->Pos().x, startX);
}

}  // namespace slidebox_quick_tap_test
