// Escape in 旋转拼图 leaves for the hub from every screen, as home does.
#include "engine/backends/headless_backend.h"
#include "shell/core/game_data.h"
#include "tests/games/xzpt/support/xzpt_stage.h"

#include <gtest/gtest.h>

namespace xzpt_escape_test {

void PressEscape(testing_support::TestApp& app) {
    engine::InputEvent escape;
    escape.kind = engine::InputEvent::Kind::Key;
    escape.key = "Escape";
    app.backend().inject(escape);
    app.frames(2);
}

TEST(XzptEscapeTest, EscapeReturnsToTheHubFromTheModeListTheStageAndThePassPanel) {
    for (const char* screen : {"mode list", "stage", "pass panel"}) {
        SCOPED_TRACE(screen);
        xzpt_test::XzptStage s;
        ASSERT_TRUE(s.app().active("Canvas/LevelPanel"));
        if (std::string(screen) != "mode list") s.play(xzpt_test::GameMode::Show4X4);
        if (std::string(screen) == "pass panel") {
            s.lay(s.data().goals, s.oneTurnFromGoal({1, 1}));
            s.press({1, 1});
            ASSERT_TRUE(s.passShown());
        }
        PressEscape(s.app());
        EXPECT_EQ(s.app().world().sceneIndex(), 0);
        EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
        EXPECT_TRUE(s.app().active("Canvas/HubPanel")) << "the hub, not the program's end";
    }
}

}  // namespace xzpt_escape_test
