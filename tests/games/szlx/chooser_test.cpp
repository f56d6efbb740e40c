// The level chooser through the real scene: the looks, marks and numbers
// by progress, taps on open, locked and not-yet-made levels, the number of
// buttons over several openings and the staggered rows.
#include "games/szlx/chose_control.h"
#include "games/szlx/szlx_art.h"
#include "tests/games/szlx/support/szlx_stage.h"

#include <gtest/gtest.h>

namespace szlx_chooser_test {

using szlx_test::StageSetup;
using szlx_test::SzlxStage;

// The trailing slash lets item names be appended directly; buttons() cuts it off to find the grid
// itself.
const std::string kGrid = "Canvas/ChosePanel/MapPanel/GridPanel/";

// Levels count from 1 but the items from 0, so level 6 is "Item5".
std::string Button(int level) { return kGrid + "Item" + std::to_string(level - 1); }

class SzlxChooserTest : public ::testing::Test {
protected:
    // Levels 1 to 3 carry best times and the play level is 4, so 4 is open and everything from 5
    // on is not yet reachable. The times are one JSON text, the play level a plain number.
    static StageSetup ThreePassed() {
        StageSetup setup;
        setup.settings["SZLXlevels"] = R"({"1":"5","2":"7","3":"9"})";
        setup.settings["SZLXplay"] = 4;
        return setup;
    }
    // Both counts are set before the tap, because the buttons are made for them on opening. An
    // ASSERT here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void open(int showLevel, int maxLevel) {
        stage.game().ShowLevel = showLevel;
        stage.game().MaxLevel = maxLevel;
        ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/ChoseBtn"));
        ASSERT_TRUE(stage.app().active("Canvas/ChosePanel"));
    }
    int buttons() {
        int n = 0;
        // A destroyed button can still be among the grid's children until a frame has run, so it
        // is skipped rather than counted.
        for (auto* child : stage.app().world().find(kGrid.substr(0, kGrid.size() - 1))->children())
            n += child->destroyed() ? 0 : 1;
        return n;
    }
    // Nothing is checked for null: the level must have a button in the current opening.
    engine::Image& look(int level) {
        return *stage.app().world().find(Button(level))->getComponent<engine::Image>();
    }
    SzlxStage stage{ThreePassed()};
};

TEST_F(SzlxChooserTest, PassedOpenAndLockedLevelsByProgress) {
    ASSERT_NO_FATAL_FAILURE(open(10, 10));
    ASSERT_EQ(stage.store().MaxPass, 3);
    const auto& styles = szlx::ChoseStyles();
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const bool shown = level <= 4;
        // Levels 1 to 3 take styles[1], level 4 styles[0], and 5 to 10 styles[2].
        EXPECT_EQ(look(level).picture, level <= 3 ? styles[1] : level == 4 ? styles[0] : styles[2]);
        EXPECT_EQ(stage.app().active(Button(level) + "/Text"), shown) << "numbers on passed and open levels only";
        // The number is written even where it is hidden: level 7 reads "7" although its text is
        // inactive.
        EXPECT_EQ(stage.app().text(Button(level) + "/Text"), std::to_string(level));
    }
    // The refused tap leaves the chooser open, so level 2 can be tapped below without opening it
    // again.
    ASSERT_TRUE(stage.app().tap(Button(6)));
    EXPECT_EQ(stage.toast(), "关卡未解锁!");
    EXPECT_TRUE(stage.app().active("Canvas/ChosePanel")) << "a locked level opens nothing";

    ASSERT_TRUE(stage.app().tap(Button(2)));
    EXPECT_FALSE(stage.app().active("Canvas/ChosePanel"));
    EXPECT_EQ(stage.game().NowLevel, 2);
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第2关");
}

// A locked level shows a padlock; a level still to come (beyond the last)
// neither a padlock nor the locked look, but a lighter one with three dots;
// passed and open levels their numbers and no mark.
TEST_F(SzlxChooserTest, LockedLevelsShowAPadlockUnlikeTheLevelsToCome) {
    // Twelve buttons for ten levels: 11 and 12 are the ones still to come.
    ASSERT_NO_FATAL_FAILURE(open(12, 10));
    const auto& styles = szlx::ChoseStyles();
    // Fatal, because the table below indexes up to styles[3].
    ASSERT_EQ(styles.size(), 4u);
    const struct {
        int level;
        const char* what;
        bool marked;
        std::shared_ptr<const engine::ImageData> mark, style;
    } cases[] = {
        {2, "passed", false, nullptr, styles[1]},
        {4, "open", false, nullptr, styles[0]},
        {5, "locked", true, szlx::Padlock(), styles[2]},
        {10, "the last, locked", true, szlx::Padlock(), styles[2]},
        {11, "to come", true, szlx::ComingDots(), styles[3]},
        {12, "to come", true, szlx::ComingDots(), styles[3]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.what);
        // Pictures are compared as shared pointers, not by pixels, so the art functions must hand
        // out the same image on each call.
        EXPECT_EQ(look(c.level).picture, c.style);
        EXPECT_EQ(stage.app().active(Button(c.level) + "/Image"), c.marked);
        // An unmarked level's mark is merely inactive; which picture it holds does not matter.
        if (!c.marked) continue;
        auto* mark = stage.app().world().find(Button(c.level) + "/Image")->getComponent<engine::Image>();
        EXPECT_EQ(mark->picture, c.mark);
    }
    // Without this the table would still pass if both styles were one and the same image.
    EXPECT_NE(styles[3], styles[2]) << "a level to come does not look locked";
    EXPECT_NE(szlx::ComingDots(), szlx::Padlock());
}

TEST_F(SzlxChooserTest, ALevelBeyondTheLastSaysMoreAreComing) {
    ASSERT_NO_FATAL_FAILURE(open(12, 10));
    ASSERT_TRUE(stage.app().tap(Button(11)));
    EXPECT_EQ(stage.toast(), "正在加紧制作,敬请期待!");
}

TEST_F(SzlxChooserTest, EveryOpeningKeepsExactlyShowLevelButtonsInStaggeredRows) {
    ASSERT_NO_FATAL_FAILURE(open(12, 10));
    EXPECT_EQ(buttons(), 12);
    ASSERT_TRUE(stage.app().tap("Canvas/ChosePanel/CloseBtn"));
    // An opening that added to the old buttons would show 24 here.
    ASSERT_NO_FATAL_FAILURE(open(12, 10));
    EXPECT_EQ(buttons(), 12);
    ASSERT_TRUE(stage.app().tap("Canvas/ChosePanel/CloseBtn"));
    // Fewer buttons than before: levels 8 to 12 must go, not just stay unused.
    ASSERT_NO_FATAL_FAILURE(open(7, 10));
    // One frame lets the destroyed buttons leave the world before Button(8) is looked up by name.
    stage.app().frames(1);
    EXPECT_EQ(buttons(), 7);
    EXPECT_EQ(stage.app().world().find(Button(8)), nullptr);

    // One pitch serves both directions, across a row and from row to row.
    const int pitch = szlx::ChoseCreater::Instance->ItemWidth;
    auto x = [&](int level) { return stage.app().world().find(Button(level))->localPosition().x; };
    auto y = [&](int level) { return stage.app().world().find(Button(level))->localPosition().y; };
    EXPECT_FLOAT_EQ(x(2) - x(1), static_cast<float>(pitch));
    // Three buttons make a row, so level 4 starts the second row and level 7 the third.
    EXPECT_FLOAT_EQ(x(4) - x(1), static_cast<float>(pitch)) << "the second row shifted one pitch right";
    EXPECT_FLOAT_EQ(x(7), x(1)) << "the third row as the first";
    // y grows upwards, so the lower row has the smaller y.
    EXPECT_FLOAT_EQ(y(1) - y(4), static_cast<float>(pitch));
}

}  // namespace szlx_chooser_test
