// Escape in 旋转拼图 leaves for the hub from every screen, as home does.
#include "tests/games/xzpt/support/xzpt_stage.h"
#include "tests/support/hub_checks.h"

#include <gtest/gtest.h>

namespace xzpt_escape_test {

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
            s.app().closeAdverts();  // the pass's interstitial takes Escape for its own close button
        }
        EXPECT_TRUE(testing_support::EscapeLeavesForTheHub(s.app()));
    }
}

}  // namespace xzpt_escape_test
