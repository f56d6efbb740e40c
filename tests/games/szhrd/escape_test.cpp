// Escape and the home button leave 数值华容道 for the hub, during play and
// at the start, while the size panel is in; the result panel, which covers
// the title bar, has a home button of its own.
#include "tests/games/szhrd/support/szhrd_stage.h"
#include "tests/support/hub_checks.h"

#include <gtest/gtest.h>

namespace szhrd_escape_test {

TEST(SzhrdEscapeTest, EscapeAndHomeReturnToTheHub) {
    struct Case {
        const char* what;
        bool escape, playing;
    };
    for (const Case& c : {Case{"Escape during play", true, true}, Case{"home during play", false, true},
                          Case{"Escape at the start", true, false}, Case{"home at the start", false, false}}) {
        SCOPED_TRACE(c.what);
        const bool escape = c.escape;
        szhrd_test::SzhrdStage stage;
        auto& app = stage.app();
        if (c.playing) stage.start(4);
        else ASSERT_TRUE(app.active("Canvas/BtnsPanel/StarGameClick3"));
        ASSERT_EQ(app.world().sceneIndex(), 2);
        if (escape) app.pressKey("Escape");
        else ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
        app.frames(2);
        EXPECT_TRUE(testing_support::BackInTheHub(app));
    }
}

TEST(SzhrdEscapeTest, TheResultPanelHasItsOwnHomeButton) {
    szhrd_test::StageSetup setup;
    setup.settings["data3"] = szhrd_test::SaveOf(szhrd_test::BoardWithEmptyAt(3, 8));
    szhrd_test::SzhrdStage stage(setup);
    stage.start(3);
    stage.tap(9);  // the last tile home
    stage.closeAdvert();
    ASSERT_TRUE(stage.app().active("Canvas/GameOver/Panel"));
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/Panel/HomeBtn"));
    stage.app().frames(2);
    EXPECT_TRUE(testing_support::BackInTheHub(stage.app()));
}

}  // namespace szhrd_escape_test
