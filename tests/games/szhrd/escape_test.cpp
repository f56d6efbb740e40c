// Escape and the home button leave 数值华容道 for the hub.
#include "engine/backends/headless_backend.h"
#include "shell/core/game_data.h"
#include "tests/games/szhrd/support/szhrd_stage.h"

#include <gtest/gtest.h>

namespace szhrd_escape_test {

TEST(SzhrdEscapeTest, EscapeAndHomeReturnToTheHub) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "home button");
        szhrd_test::SzhrdStage stage;
        auto& app = stage.app();
        stage.start(4);
        ASSERT_EQ(app.world().sceneIndex(), 2);
        if (escape) {
            engine::InputEvent key;
            key.kind = engine::InputEvent::Kind::Key;
            key.key = "Escape";
            app.backend().inject(key);
        } else {
            ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
        }
        app.frames(2);
        EXPECT_EQ(app.world().sceneIndex(), 0);
        EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
        EXPECT_TRUE(app.active("Canvas/HubPanel"));
    }
}

}  // namespace szhrd_escape_test
