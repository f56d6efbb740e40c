// Leaving 女娲补天: Escape and the home buttons go back to the hub; a new
// launch from the hub starts at the mode choice again. A prompt of the game
// ("提示", "处罚") open when Escape leaves does not stay over the hub.
#include "shell/hub/scene_load.h"
#include "tests/games/nwbt/support/nwbt_stage.h"
#include "tests/support/hub_checks.h"

#include <gtest/gtest.h>

namespace nwbt_escape_test {

using nwbt_test::NwbtStage;

TEST(NwbtEscapeTest, EscapeReturnsToTheHub) {
    NwbtStage stage;
    auto& app = stage.app();
    stage.choose("DifficultyBtn");
    EXPECT_TRUE(testing_support::EscapeLeavesForTheHub(app));
}

TEST(NwbtEscapeTest, EscapeFromAnOpenPromptLeavesNoPromptOverTheHub) {
    NwbtStage stage;
    auto& app = stage.app();
    stage.choose("SimpleBtn");
    stage.submit();  // nothing answered: the "提示" prompt
    ASSERT_TRUE(app.active("GameRoot/UpperCanvas/TSPanel"));
    EXPECT_TRUE(testing_support::EscapeLeavesForTheHub(app));
    EXPECT_FALSE(app.active("GameRoot/UpperCanvas/TSPanel"));
}

TEST(NwbtEscapeTest, HomeButtonsLeaveAndTheNextLaunchShowsTheModeChoice) {
    for (const char* home : {"Canvas/TitleBar/HomeBtn", "Canvas/StartPanel/HomeBtn", "Canvas/OverPanel/HomeBtn"}) {
        SCOPED_TRACE(home);
        NwbtStage stage;
        auto& app = stage.app();
        if (std::string(home) != "Canvas/StartPanel/HomeBtn") stage.choose("DifficultyBtn");
        if (std::string(home) == "Canvas/OverPanel/HomeBtn") {
            stage.answerAll(true);
            stage.submit();
        }
        ASSERT_TRUE(app.tap(home));
        app.frames(2);
        EXPECT_EQ(app.world().sceneIndex(), 0);
        EXPECT_TRUE(app.active("GameRoot/HubOnly")) << "the hub's own objects are back";

        ASSERT_TRUE(app.tap("Canvas/HubPanel/Page1/NWBT"));
        app.frames(2);
        EXPECT_EQ(app.world().sceneIndex(), 1);
        EXPECT_EQ(NWBT::NWBTData::nPattern, NWBT::NWBTData::Pattern::未赋值);
        EXPECT_TRUE(app.active("Canvas/StartPanel"));
        EXPECT_FALSE(app.active("Canvas/HintMarker"));
    }
}

}  // namespace nwbt_escape_test
