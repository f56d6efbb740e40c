// Escape in 黑白迭代 leaves for the hub as the home button does.
#include "engine/backends/headless_backend.h"
#include "shell/core/game_data.h"
#include "tests/games/hbdd/support/hbdd_stage.h"

#include <gtest/gtest.h>

namespace hbdd_escape_test {

TEST(HbddEscapeTest, EscapeReturnsToTheHub) {
    hbdd_test::HbddStage stage;
    auto& app = stage.app();
    ASSERT_EQ(app.world().sceneIndex(), 6);
    engine::InputEvent escape;
    escape.kind = engine::InputEvent::Kind::Key;
    escape.key = "Escape";
    app.backend().inject(escape);
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(app.active("Canvas/HubPanel")) << "the hub, not the program's end";
}

}  // namespace hbdd_escape_test
