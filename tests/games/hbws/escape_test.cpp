// Escape in 黑白无双 leaves for the hub as the home button does.
#include "engine/backends/headless_backend.h"
#include "shell/core/game_data.h"
#include "tests/games/hbws/support/hbws_stage.h"

#include <gtest/gtest.h>

namespace hbws_escape_test {

TEST(HbwsEscapeTest, EscapeReturnsToTheHub) {
    hbws_test::HbwsStage stage;
    auto& app = stage.app();
    ASSERT_EQ(app.world().sceneIndex(), 7);
    engine::InputEvent escape;
    escape.kind = engine::InputEvent::Kind::Key;
    escape.key = "Escape";
    app.backend().inject(escape);
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(app.active("Canvas/HubPanel")) << "the hub, not the program's end";
}

}  // namespace hbws_escape_test
