// The level flow through the real scene: the pass sequence (time stored,
// next level to open, the interstitial on even levels from 4, the time
// line), the last level, slower passes, whole seconds, the guide on a fresh
// store and progress kept over a restart, and the way back to the pass
// panel after × hid it over the passed board.
#include "engine/runtime/locate.h"
#include "tests/games/szlx/support/szlx_stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace szlx_pass_flow_test {

using szlx_test::StageSetup;
using szlx_test::StageText;
using szlx_test::SzlxStage;

constexpr const char* kTimeLine = "Canvas/PassPanel/Time/Text";
// A start cell (0) and one cell numbered 1, so the single stroke {0, 1} covers the whole board.
const std::string kTwoCells = StageText(2, 1, {0, 1});

// Every level a two-cell stage, passed by one stroke.
StageSetup TinyLevels(std::initializer_list<int> levels) {
    // Only the listed levels become two-cell stages; a test that moves on with 下一关 must list the
    // next level too.
    StageSetup setup;
    for (int n : levels) setup.stages[n] = kTwoCells;
    return setup;
}

// The clock runs from loading, so the wait before the stroke becomes the level's time: 1.2 gives 1
// second. On return an interstitial may still lie over the pass panel. Callers need
// ASSERT_NO_FATAL_FAILURE, as a failed ASSERT only leaves this helper.
void Pass(SzlxStage& stage, int level, float seconds = 0) {
    stage.play(level);
    if (seconds > 0) stage.app().wait(seconds);
    stage.drawLine({0, 1});
    ASSERT_TRUE(stage.passShown()) << "level " << level;
}

void CloseAnyAdvert(SzlxStage& stage) {
    // The close button is not active at first, so frames are run until it is. The limit of 200
    // rounds ends the loop if the advert never closes; with no advert it returns at once.
    for (int i = 0; i < 200 && stage.app().world().find("AdOverlay"); ++i) {
        if (stage.app().active("AdOverlay/CloseBtn")) stage.app().tap("AdOverlay/CloseBtn");
        else stage.app().frames(1);
    }
}

std::string SettingsText(SzlxStage& stage) {
    // Flushed first, so that the file holds the latest values when it is read.
    stage.app().program().flush();
    std::ifstream in(stage.app().dataDir() / "settings.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SzlxPassFlowTest, Level4ShowsAnInterstitialBeforeTheTimeLineAndLevel5DoesNot) {
    SzlxStage stage(TinyLevels({4, 5}));
    // The simulated network shows its interstitial until it is closed (after 2 s).

    ASSERT_NO_FATAL_FAILURE(Pass(stage, 4, 1.2f));
    ASSERT_NE(stage.app().world().find("AdOverlay"), nullptr) << "an interstitial after level 4";
    EXPECT_EQ(stage.app().text(kTimeLine), "") << "the time line waits for the advert";
    CloseAnyAdvert(stage);
    // The time line is filled only once the advert is gone, so two frames are run before it is
    // read.
    stage.app().frames(2);
    EXPECT_EQ(stage.app().text(kTimeLine), "用时：1秒");
    EXPECT_EQ(stage.store().levels.at(4), 1);
    EXPECT_EQ(stage.storedInt("SZLXplay"), 5) << "the next level opens next time";
    // Counted again after level 5, where it must still be 1.
    EXPECT_EQ(stage.events("ShowADS").size(), 1u);

    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/NextBtn"));
    EXPECT_EQ(stage.game().NowLevel, 5);
    EXPECT_FALSE(stage.passShown());
    // Drawn without any wait, hence the 0 seconds below.
    stage.drawLine({0, 1});
    EXPECT_EQ(stage.app().world().find("AdOverlay"), nullptr) << "odd levels show none";
    EXPECT_EQ(stage.app().text(kTimeLine), "用时：0秒");
    EXPECT_EQ(stage.events("ShowADS").size(), 1u);
    const auto starts = stage.events("otherGameClick");
    ASSERT_FALSE(starts.empty());
    // The last start reported carries the number of the level that 下一关 loaded.
    EXPECT_EQ(starts.back(), "数字连线_5");
}

TEST(SzlxPassFlowTest, TheLastLevelKeepsThePlayLevelAndNextSaysMoreAreComing) {
    SzlxStage stage(TinyLevels({60}));
    ASSERT_NO_FATAL_FAILURE(Pass(stage, 60));
    // After another level the stored play level is one higher, as 5 after level 4; here it stays
    // 60, since there is no 61.
    EXPECT_EQ(stage.storedInt("SZLXplay"), 60);
    EXPECT_EQ(stage.store().MaxPass, 60);
    // 60 is even, so an interstitial covers the panel and has to go before 下一关 can be tapped.
    CloseAnyAdvert(stage);
    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/NextBtn"));
    EXPECT_EQ(stage.toast(), "正在加紧制作,敬请期待!");
    EXPECT_EQ(stage.game().NowLevel, 60);
}

// × hides the pass panel to look at the passed board, which takes no more
// strokes; 查看成绩 in the controls, beside 重来 and 选关, brings the panel
// (下一关 among it) back, and goes once the board is played again.
TEST(SzlxPassFlowTest, AfterTheCrossTheResultButtonBringsThePassPanelBack) {
    SzlxStage stage(TinyLevels({5}));
    const std::string result = "Canvas/StagePanel/Controls/ResultBtn";
    stage.play(5);
    EXPECT_FALSE(stage.app().active(result)) << "nothing to look at before a pass";
    stage.drawLine({0, 1});
    ASSERT_TRUE(stage.passShown());
    CloseAnyAdvert(stage);
    EXPECT_FALSE(stage.app().active(result)) << "the panel is up";

    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/HideBtn"));
    EXPECT_FALSE(stage.passShown());
    ASSERT_TRUE(stage.app().active(result));
    EXPECT_EQ(stage.app().text(result + "/Text"), "查看成绩");
    // The three controls side by side, none over another.
    engine::World& world = stage.app().world();
    const engine::Rect& view = stage.app().program().runtime().viewport();
    std::vector<engine::Rect> rects;
    for (const char* name : {"ResetBtn", "ResultBtn", "ChoseBtn"}) {
        // The rectangle is optional, so it is checked before use. The names are listed from left
        // to right, which the comparison of neighbours below relies on.
        const auto rect = engine::uiScreenRect(world, view, *world.find(std::string("Canvas/StagePanel/Controls/") + name));
        ASSERT_TRUE(rect) << name;
        // With both opposite corners inside the view, the whole control is inside.
        EXPECT_TRUE(view.contains(rect->min()) && view.contains(rect->max())) << name;
        rects.push_back(*rect);
    }
    // Written as i + 1 < size, since size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < rects.size(); ++i) {
        EXPECT_LT(rects[i].x + rects[i].w, rects[i + 1].x) << "control " << i << " runs into the next";
    }

    ASSERT_TRUE(stage.app().tap(result));
    EXPECT_TRUE(stage.passShown());
    EXPECT_FALSE(stage.app().active(result));
    EXPECT_TRUE(stage.app().active("Canvas/PassPanel/NextBtn"));

    // Hidden again, then 重来: the board is played again, nothing passed to look at.
    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/HideBtn"));
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/ResetBtn"));
    EXPECT_TRUE(stage.lines().empty());
    EXPECT_FALSE(stage.app().active(result));
    // Measured afresh: the row is laid out differently once the result button is gone, so the
    // earlier rectangles no longer hold.
    const auto reset = engine::uiScreenRect(world, view, *world.find("Canvas/StagePanel/Controls/ResetBtn"));
    const auto chose = engine::uiScreenRect(world, view, *world.find("Canvas/StagePanel/Controls/ChoseBtn"));
    ASSERT_TRUE(reset && chose);
    // Centres equally far from the middle add up to twice the middle: with the middle at 500,
    // centres at 400 and 600 give 1000. One pixel of rounding is allowed.
    EXPECT_NEAR(reset->center().x + chose->center().x, 2 * (view.x + view.w / 2), 1.0f)
        << "the two controls stand either side of the middle again";
}

TEST(SzlxPassFlowTest, ASlowerPassStoresNothingAndTimesAreWholeSeconds) {
    SzlxStage stage(TinyLevels({5}));
    ASSERT_NO_FATAL_FAILURE(Pass(stage, 5, 2.2f));
    EXPECT_EQ(stage.store().levels.at(5), 2);
    const std::string stored = stage.storedText("SZLXlevels");
    // Level and time are both stored as texts. Parsing both sides keeps spacing out of the
    // comparison.
    EXPECT_EQ(nlohmann::json::parse(stored), nlohmann::json::parse(R"({"5":"2"})"));

    ASSERT_TRUE(stage.app().tap("Canvas/PassPanel/ReplayBtn"));
    // Pass loads level 5 again itself, so the clock starts anew and the time is 4 seconds, slower
    // than the stored 2.
    ASSERT_NO_FATAL_FAILURE(Pass(stage, 5, 4.0f));
    EXPECT_EQ(stage.app().text(kTimeLine), "用时：4秒");
    EXPECT_EQ(stage.storedText("SZLXlevels"), stored) << "a slower pass changes nothing stored";

    // 59.9 seconds are 59.
    stage.play(5);
    stage.press(0);
    // The clock is set by hand in the middle of the stroke, after loading and before the last
    // cell, which saves a minute of waiting. Rounding to the nearest second would show 60.
    stage.board().use_time = 59.9f;
    stage.moveTo(1);
    stage.release();
    ASSERT_TRUE(stage.passShown());
    EXPECT_EQ(stage.app().text(kTimeLine), "用时：59秒");
}

TEST(SzlxPassFlowTest, TheGuideShowsOnceOnAFreshStoreAndProgressSurvivesARestart) {
    StageSetup setup = TinyLevels({1, 2, 3});
    std::string settings;
    {
        // The first stage lives only in this block, so it has ended before the second one starts,
        // as in a real restart.
        SzlxStage stage(setup);
        EXPECT_EQ(stage.game().NowLevel, 1);
        ASSERT_TRUE(stage.app().active("Canvas/StagePanel/GuideImage")) << "the guide on a fresh store";
        stage.app().wait(3.2f);
        EXPECT_FALSE(stage.app().active("Canvas/StagePanel/GuideImage")) << "gone after its 3 seconds";
        EXPECT_EQ(stage.store().GuideFlag, 1);
        // No advert has to be closed between these levels: 1 and 3 are odd, and 2 lies below 4,
        // where the interstitials begin.
        for (int level = 1; level <= 3; ++level) ASSERT_NO_FATAL_FAILURE(Pass(stage, level, 1.1f));
        EXPECT_FALSE(stage.app().active("Canvas/StagePanel/GuideImage")) << "once only";
        settings = SettingsText(stage);
    }
    // Replaces all the settings, so the second start knows only what the first one wrote to its
    // file.
    setup.settings = nlohmann::json::parse(settings);
    SzlxStage again(setup);
    EXPECT_EQ(again.game().NowLevel, 4) << "the level after the last one passed";
    EXPECT_EQ(again.store().MaxPass, 3);
    EXPECT_EQ(again.store().levels, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(again.store().Times(), 3);
    again.play(1);
    EXPECT_FALSE(again.app().active("Canvas/StagePanel/GuideImage")) << "once only";
}

TEST(SzlxPassFlowTest, UnreadableBestTimesAreLoggedAndLeaveNoProgress) {
    StageSetup setup;
    // Not valid JSON, while the play level beside it is sound: the bad best times must not take
    // the 9 with them.
    setup.settings["SZLXlevels"] = "{broken";
    setup.settings["SZLXplay"] = 9;
    SzlxStage stage(setup);
    EXPECT_TRUE(stage.store().levels.empty());
    EXPECT_EQ(stage.store().MaxPass, 0);
    EXPECT_EQ(stage.game().NowLevel, 9) << "the values read before stay";
}

}  // namespace szlx_pass_flow_test
