// A board replaced during a slide (restart, another size, next, replay): the
// old slide ends with its tiles, silently; it never saves or judges the new
// board, and the new board takes taps at once.
#include "games/szhrd/game_over_controy.h"
#include "games/szhrd/ui_controly.h"
#include "tests/games/szhrd/support/szhrd_stage.h"

#include "engine/store/settings_service.h"

#include <gtest/gtest.h>

#include <functional>

namespace szhrd_slide_replaced_test {

using szhrd_test::SzhrdStage;

TEST(SzhrdSlideReplacedTest, AReplacedBoardsSlideNeitherSavesNorJudges) {
    SzhrdStage stage;
    auto& world = stage.app().world();
    auto ui = [&] { return world.find("Canvas/Game")->getComponent<szhrd::UI_COntroly>(); };
    struct Case {
        const char* what;
        std::function<void()> replace;
        int size;  // of the new board
    };
    const Case cases[] = {
        {"restart", [&] { stage.app().tap("Canvas/StagePanel/Controls/RestartBtn"); }, 3},
        {"another size", [&] { ui()->StarGameClick5(); }, 5},
        {"next", [&] { szhrd::GameOverControy::nInstace->NextLeve(); }, 4},
        {"replay", [&] { szhrd::GameOverControy::nInstace->Replay(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& store = world.system<engine::SettingsService>()->store();
        for (int n : {3, 4, 5}) store.setString("data" + std::to_string(n), "");
        stage.start(3);  // a fresh deal: the empty cell at 9, nothing saved yet
        ASSERT_EQ(stage.storedString("data3"), "");
        ASSERT_TRUE(stage.app().tap(stage.tilePath(8)));
        ASSERT_TRUE(stage.game().isMove);
        c.replace();
        stage.app().wait(0.4f);
        EXPECT_EQ(stage.game().gzNumber, c.size);
        EXPECT_FALSE(stage.game().isMove);
        EXPECT_EQ(stage.storedString("data3"), "") << "the old slide saved nothing";
        EXPECT_EQ(stage.storedString("data" + std::to_string(c.size)), "");
        EXPECT_FALSE(stage.app().active("Canvas/GameOver/Panel"));
        const int n = c.size;
        szhrd::Board expected = stage.board();
        ASSERT_TRUE(szhrd::Tap(expected, n, n * n - 1));
        stage.tap(n * n - 1);
        EXPECT_EQ(stage.board(), expected) << "the new board takes taps";
    }
}

}  // namespace szhrd_slide_replaced_test
