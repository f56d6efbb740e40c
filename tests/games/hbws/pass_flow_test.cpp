// The pass sequence and what it stores, the interstitials, the pass panel's
// buttons, the chooser and its toasts, and stored progress that is damaged.
#include "ads/ads_control.h"
#include "engine/ui/graphic.h"
#include "games/hbws/game_storer.h"
#include "games/hbws/level_control.h"
#include "games/hbws/map_star.h"
#include "tests/games/hbws/support/hbws_stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace hbws_pass_flow_test {

using hbws_test::HbwsStage;
using hbws_test::StageSetup;

// Plays the stored solution of the level shown, switching layers as needed.
void PlaySolution(HbwsStage& stage) {
    for (const auto& p : hbws::MapStar::nInstace->bzSave) {
        const auto cell = hbws::ParseCellName(p);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(stage.show(cell->y));
        ASSERT_TRUE(stage.tap(*cell));
    }
}

void Pass(HbwsStage& stage, int level, float seconds = 0) {
    stage.app().world().find("Canvas/GameOver")->setActive(false);
    stage.load(level);
    if (seconds > 0) stage.app().wait(seconds);
    ASSERT_NO_FATAL_FAILURE(PlaySolution(stage));
    ASSERT_TRUE(stage.game().isOver()) << "level " << level;
}

std::string LogOf(HbwsStage& stage) {
    std::ifstream log(stage.app().dataDir() / "puzzles.log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
}

TEST(HbwsPassFlowTest, APassStoresTheBestTimeAndTheNextLevelToOpen) {
    HbwsStage stage;
    ASSERT_NO_FATAL_FAILURE(Pass(stage, 3, 4.2f));
    const int time = stage.storedTime();
    ASSERT_GE(time, 4);
    EXPECT_TRUE(stage.app().active("Canvas/GameOver"));
    EXPECT_EQ(stage.app().text("Canvas/GameOver/Time/Text"), HbwsStage::TimeText(time));
    EXPECT_EQ(stage.storedString("黑白无双levels"), "{\"3\":\"" + std::to_string(time) + "\"}");
    EXPECT_EQ(stage.storedInt("黑白无双play"), 4);
    EXPECT_EQ(hbws::GameStorer::Instance->MaxPass, 3);
    stage.app().wait(2);
    EXPECT_EQ(stage.storedTime(), time) << "the clock stopped at the pass";

    // A slower replay keeps the better time.
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/ReplayBtn"));
    EXPECT_EQ(stage.app().text(hbws_test::kTitle), "关卡: 3");
    EXPECT_EQ(stage.storedInt("黑白无双play"), 3) << "the level loaded is the one to open";
    ASSERT_NO_FATAL_FAILURE(Pass(stage, 3, 6.5f));
    EXPECT_EQ(stage.storedString("黑白无双levels"), "{\"3\":\"" + std::to_string(time) + "\"}");

    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/NextBtn"));
    stage.app().frames(3);
    EXPECT_EQ(stage.game().NowLevel, 4);
    EXPECT_EQ(stage.app().text(hbws_test::kTitle), "关卡: 4");
    EXPECT_FALSE(stage.app().active("Canvas/GameOver"));
    EXPECT_LE(stage.storedTime(), 1) << "a fresh clock";
    const auto starts = stage.events("otherGameClick");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back(), "黑白无双_4");
}

struct AdvertCase {
    const char* what;
    int level;
    bool unfinishedHint;   // a hint video closed early on the level
    int interstitials;     // asked for after the pass
    bool panelWaits;       // the pass panel shows only once the advert closes
};

class HbwsInterstitialTest : public ::testing::TestWithParam<AdvertCase> {};

// Even levels bring one (unless a hint video was left unfinished on the
// level), every fifth level from AdsLeast (5) one more, the panel after it.
TEST_P(HbwsInterstitialTest, ThePassAsksForTheInterstitialsOfItsLevel) {
    const AdvertCase& c = GetParam();
    HbwsStage stage;
    stage.load(c.level);
    if (c.unfinishedHint) {
        ASSERT_NO_FATAL_FAILURE(stage.askForHint(platform::ShowOutcome::CloseEarly));
        ASSERT_TRUE(stage.game().isShow);
    }
    for (int i = 0; i < 30 && !AdsControl::Instance->CanInsert(); ++i) stage.app().frames(1);
    const auto asked = stage.events("AdGain").size();
    ASSERT_NO_FATAL_FAILURE(PlaySolution(stage));
    EXPECT_EQ(static_cast<int>(stage.events("AdGain").size() - asked), c.interstitials);
    EXPECT_EQ(stage.app().active("Canvas/GameOver"), !c.panelWaits);
    stage.closeAdverts();
    stage.app().frames(2);
    EXPECT_TRUE(stage.app().active("Canvas/GameOver"));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HbwsInterstitialTest,
    ::testing::Values(AdvertCase{"Level3", 3, false, 0, false}, AdvertCase{"Level5", 5, false, 1, true},
                      AdvertCase{"Level6", 6, false, 1, false}, AdvertCase{"Level10", 10, false, 2, false},
                      AdvertCase{"Level6AfterAnUnfinishedHint", 6, true, 0, false},
                      AdvertCase{"Level10AfterAnUnfinishedHint", 10, true, 1, true}),
    [](const auto& info) { return std::string(info.param.what); });

// The last level's pass panel: next says more are coming and keeps the
// panel; the stage's home lies under the panel's dim and takes no tap, so
// the panel has its own, which leaves as the stage's does.
TEST(HbwsPassFlowTest, OnTheLastLevelNextSaysMoreAreComingAndThePanelsHomeLeaves) {
    StageSetup setup;
    setup.settings["黑白无双play"] = 60;
    HbwsStage stage(setup);
    ASSERT_EQ(stage.game().NowLevel, 60);
    ASSERT_NO_FATAL_FAILURE(PlaySolution(stage));
    stage.closeAdverts();  // level 60 is even and a fifth
    stage.app().frames(2);
    EXPECT_EQ(stage.storedInt("黑白无双play"), 60) << "no level past the last to open";
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/NextBtn"));
    EXPECT_EQ(stage.toast(), "正在加紧制作,敬请期待!");
    EXPECT_TRUE(stage.app().active("Canvas/GameOver"));
    EXPECT_EQ(stage.game().NowLevel, 60);

    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    stage.app().frames(2);
    ASSERT_EQ(stage.app().world().sceneIndex(), 7) << "the dim takes the tap";
    ASSERT_TRUE(stage.app().tap("Canvas/GameOver/HomeBtn"));
    stage.app().frames(2);
    EXPECT_EQ(stage.app().world().sceneIndex(), 0);
}

// After levels 1–3 of 20: 1–3 passed, 4 open, the rest locked without a
// number; a locked one and one past the last each have their toast.
TEST(HbwsChooserTest, AfterLevelsOneToThreeOfTwentyFourIsOpenAndTheRestLocked) {
    StageSetup setup;
    setup.settings["黑白无双levels"] = "{\"1\":\"30\",\"2\":\"41\",\"3\":\"52\"}";
    HbwsStage stage(setup);
    stage.game().MaxLevel = 20;
    stage.game().ShowLevel = 25;
    ASSERT_TRUE(stage.app().tap(hbws_test::kChooserBtn));
    ASSERT_TRUE(stage.app().active("Canvas/LevelPanel"));
    const auto* chooser = stage.app().world().find("Canvas/LevelPanel")->getComponent<hbws::LevelControl>();
    for (int level = 1; level <= 25; ++level) {
        const std::string button = hbws_test::kGrid + std::to_string(level);
        EXPECT_EQ(stage.app().text(button + "/Image/Text"), level <= 4 ? std::to_string(level) : "") << level;
        const auto* image = stage.app().world().find(button + "/Image")->getComponent<engine::Image>();
        EXPECT_EQ(image->picture, level <= 3   ? chooser->PassImage
                                  : level == 4 ? chooser->NpassImage
                                               : chooser->LockImage)
            << level;
    }
    EXPECT_FALSE(stage.app().world().find(std::string(hbws_test::kGrid) + "26"));

    ASSERT_TRUE(stage.app().tap(std::string(hbws_test::kGrid) + "9"));
    EXPECT_EQ(stage.toast(), "关卡未解锁!");
    stage.waitOutToast();
    ASSERT_TRUE(stage.app().tap(std::string(hbws_test::kGrid) + "23"));
    EXPECT_EQ(stage.toast(), "正在加紧制作,敬请期待!");
    EXPECT_TRUE(stage.app().active("Canvas/LevelPanel")) << "neither opens a level";
    ASSERT_TRUE(stage.app().tap(std::string(hbws_test::kGrid) + "4"));
    EXPECT_FALSE(stage.app().active("Canvas/LevelPanel"));
    EXPECT_EQ(stage.game().NowLevel, 4);
}

// Unreadable "levels": nothing passed, logged. A stored "play" past the last
// level opens the last; a level number outside 1..MaxLevel loads nothing;
// a button past the last level under a damaged store opens nothing.
TEST(HbwsStoredProgressTest, DamagedProgressOpensNoMissingLevel) {
    StageSetup setup;
    setup.settings["黑白无双levels"] = "{not json";
    setup.settings["黑白无双play"] = 500;
    HbwsStage stage(setup);
    EXPECT_EQ(hbws::GameStorer::Instance->MaxPass, 0);
    EXPECT_TRUE(hbws::GameStorer::Instance->levels.empty());
    EXPECT_NE(LogOf(stage).find("黑白无双: the stored best times (黑白无双levels) are not a JSON object"),
              std::string::npos);
    EXPECT_EQ(stage.game().NowLevel, 60);
    EXPECT_TRUE(stage.game().map);

    EXPECT_FALSE(stage.game().LoadLevel(61));
    EXPECT_FALSE(stage.game().LoadLevel(0));
    EXPECT_EQ(stage.game().NowLevel, 60);
    EXPECT_TRUE(stage.game().map) << "the level shown stays";
    EXPECT_NE(LogOf(stage).find("there is no level 61"), std::string::npos);

    hbws::GameStorer::Instance->MaxPass = 99;  // as a damaged store would have it
    stage.game().LevelHandle();
    ASSERT_TRUE(stage.app().tap(std::string(hbws_test::kGrid) + "62"));
    EXPECT_EQ(stage.toast(), "正在加紧制作,敬请期待!");
    EXPECT_EQ(stage.game().NowLevel, 60);
}

}  // namespace hbws_pass_flow_test
