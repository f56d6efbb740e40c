// Leaving a result: return → the mode menu, and a new choice deals a fresh
// board on a fresh clock; home (and Escape) → the hub with nothing sent; a
// launch from the hub always opens on the menu, while a reload of the scene
// within the run starts the chosen mode at once.
#include "games/mhxw/mhxw_config.h"
#include "shell/core/game_data.h"
#include "shell/timer/time_manager.h"
#include "tests/games/mhxw/support/mhxw_stage.h"
#include "tests/support/hub_checks.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace mhxw_navigation_test {

using mhxw_test::MhxwStage;

void PassPractice(MhxwStage& stage) {
    stage.choose("sl4Btn");
    const auto fixture = mhxw_test::OneSlideFromSolved(4);
    stage.setBoard(fixture.board);
    stage.play(fixture.solving);
    ASSERT_TRUE(stage.app().active("Canvas/OverPanel"));
    stage.closeAdverts();
}

TEST(MhxwNavigationTest, ReturnShowsTheMenuAndANewChoiceDealsAFreshBoardAndClock) {
    mhxw_test::StageSetup setup;
    setup.adsOff = true;
    MhxwStage stage(setup);
    ASSERT_NO_FATAL_FAILURE(PassPractice(stage));
    mhxw::MapControy* passed = stage.map();
    ASSERT_TRUE(stage.app().tap("Canvas/OverPanel/ReturnBtn"));
    EXPECT_TRUE(stage.app().active("Canvas/StarPanel"));
    EXPECT_FALSE(stage.app().active("Canvas/OverPanel"));

    stage.choose("bs6Btn");
    ASSERT_NE(stage.map(), passed);
    EXPECT_EQ(stage.map()->mapLength, 6);
    EXPECT_FALSE(stage.map()->isOver);
    EXPECT_EQ(stage.storedTime(), 0);
    EXPECT_EQ(stage.shownTime(), "0秒");
    EXPECT_TRUE(TimeManager::nInstace->isStar);
    EXPECT_FALSE(stage.app().active("Canvas/StarPanel"));
    EXPECT_FALSE(stage.app().active("Canvas/csPanel"));
    EXPECT_TRUE(stage.app().active("Canvas/mtPanel/mpckImgPanel"));
    EXPECT_EQ(stage.app().world().find("Canvas/mapParent")->childCount(), 1u) << "the passed board is gone";
    stage.app().wait(1.5f);
    // The timer keeps the fraction of a second it had gathered (it is never reset).
    EXPECT_GE(stage.storedTime(), 1);
    EXPECT_LE(stage.storedTime(), 2);
}

TEST(MhxwNavigationTest, HomeGoesToTheHubSendingNothingAndTheNextVisitOpensOnTheMenu) {
    mhxw_test::StageSetup setup;
    setup.adsOff = true;
    MhxwStage stage(setup);
    auto& app = stage.app();
    stage.choose("bs4Btn");
    const auto fixture = mhxw_test::OneSlideFromSolved(4);
    stage.setBoard(fixture.board);
    stage.press("StartBtn");
    stage.play(fixture.solving);
    // Nothing listens on the server's port, so each submission is logged as failed.
    testing_support::LogCapture log;
    const auto submissions = [&log] {
        int n = 0;
        for (const std::string& line : log.at(spdlog::level::err)) n += line.find("/kvrt/save.php") != std::string::npos;
        return n;
    };
    stage.press("TJBtn");
    ASSERT_TRUE(app.active("Canvas/OverPanel"));
    app.frames(2);
    EXPECT_EQ(submissions(), 1) << "the contest result";

    ASSERT_TRUE(app.tap("Canvas/OverPanel/HomeBtn"));
    app.frames(3);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_EQ(submissions(), 1) << "home submits nothing";

    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page1/MHXW"));
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 4);
    EXPECT_EQ(mhxw::GameConfig::nMS, mhxw::GameConfig::ms::未选择);
    EXPECT_TRUE(app.active("Canvas/StarPanel"));
    EXPECT_EQ(app.world().find("Canvas/mapParent")->childCount(), 0u);
}

TEST(MhxwNavigationTest, AReloadWithinTheRunStartsTheChosenModeAtOnce) {
    MhxwStage stage;
    stage.choose("bs8Btn");
    stage.app().world().loadScene(4);
    stage.app().frames(3);
    EXPECT_FALSE(stage.app().active("Canvas/StarPanel"));
    ASSERT_NE(stage.map(), nullptr);
    EXPECT_EQ(stage.map()->mapLength, 8);
    EXPECT_TRUE(stage.app().active("Canvas/mtPanel/mpckImgPanel"));
}

TEST(MhxwNavigationTest, EscapeReturnsToTheHub) {
    MhxwStage stage;
    stage.choose("sl6Btn");
    EXPECT_TRUE(testing_support::EscapeLeavesForTheHub(stage.app()));
}

}  // namespace mhxw_navigation_test
