// Where a visit starts and what leaving reports, by the stored highest
// level: a player who has passed nothing starts on level 1 (the one-tap
// introduction), is credited no level, and no highest level is stored for
// them; a stored value reads as it always did.
#include "shell/play/hub_exit.h"
#include "tests/games/hbdd/support/hbdd_stage.h"

#include <gtest/gtest.h>

#include <optional>

namespace hbdd_first_visit_test {

using hbdd_test::HbddStage;
using hbdd_test::StageSetup;

struct Case {
    std::optional<int> stored;  // MaxLeve6 at start; nullopt: nothing stored
    int opens;                  // the level on the stage
    int lastOpen;               // the chooser's last open level
    play::Submission leaving;   // what home sends
};

TEST(HbddFirstVisitTest, TheStoredHighestLevelSetsTheStartTheChooserAndTheResult) {
    for (const Case& c : {Case{std::nullopt, 1, 1, {0, 0}}, Case{1, 2, 2, {1, 30}}, Case{3, 4, 4, {3, 100}}}) {
        StageSetup setup;
        setup.settings = {{"BestScore_黑白迭代_1", 30}, {"BestScore_黑白迭代_3", 70}};
        if (c.stored) setup.settings["MaxLeve6"] = *c.stored;
        HbddStage stage(setup);
        auto& app = stage.app();
        const std::string label = c.stored ? std::to_string(*c.stored) : "none";
        EXPECT_EQ(stage.game().dicLeve, c.opens) << label;
        EXPECT_EQ(app.text("Canvas/StagePanel/TitleBar/Title"), "第 " + std::to_string(c.opens) + " 关") << label;

        ASSERT_TRUE(app.tap("Canvas/StagePanel/Controls/LevelBtn"));
        const std::string grid = "Canvas/LevelPanel/Scroll/Content/Level";
        EXPECT_EQ(app.text(grid + std::to_string(c.lastOpen) + "/Image/Text"), std::to_string(c.lastOpen)) << label;
        EXPECT_EQ(app.text(grid + std::to_string(c.lastOpen + 1) + "/Image/Text"), "") << label;
        ASSERT_TRUE(app.tap("Canvas/LevelPanel/CloseBtn"));

        // (0, 0) is the leaderboard's "nothing to report", as every game sends with no level passed.
        ASSERT_TRUE(play::HubExit::Instance && play::HubExit::Instance->submission) << label;
        EXPECT_EQ(play::HubExit::Instance->submission(), std::optional(c.leaving)) << label;
        EXPECT_EQ(stage.app().storedInt("MaxLeve6", -1), c.stored.value_or(-1)) << label << ": nothing is written by reading";
        ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
        app.frames(2);
        EXPECT_EQ(app.world().sceneIndex(), 0) << label;
    }
}

// A new player's first pass is level 1, and it is what the player is then credited with.
TEST(HbddFirstVisitTest, ANewPlayersFirstPassIsLevelOne) {
    HbddStage stage;
    ASSERT_EQ(stage.game().dicLeve, 1);
    stage.app().wait(1.2f);
    stage.playSolution();
    ASSERT_TRUE(stage.app().active("Canvas/GameOver"));
    EXPECT_EQ(stage.storedInt("MaxLeve6"), 1);
    const int time = stage.storedInt("BestScore_黑白迭代_1");
    EXPECT_GE(time, 1);
    EXPECT_EQ(play::HubExit::Instance->submission(), std::optional(play::Submission{1, time}));
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/NextBtn"));
    EXPECT_EQ(stage.game().dicLeve, 2);
}

}  // namespace hbdd_first_visit_test
