// Solving to the pass panel with the solver's presses: the time line
// "用时：t秒" with t the stage clock and its penalties, the best time kept
// under the mode in the store, the advert before the line; after the pass
// the stage is over; next and replay.
#include "ads/ads_control.h"
#include "tests/games/xzpt/support/xzpt_stage.h"
#include "tools/xzpt/solver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace xzpt_pass_flow_test {

using xzpt_test::GameMode;
using xzpt_test::Press;
using xzpt_test::StageSetup;
using xzpt_test::XzptStage;

std::vector<Press> Solution(XzptStage& s) {
    auto presses = xzpt_tools::Solve(s.data().oprs, s.data().goals);
    EXPECT_TRUE(presses);
    return presses.value_or(std::vector<Press>{});
}

nlohmann::json Stored(XzptStage& s) { return nlohmann::json::parse(s.storedText("XZPT_levels"), nullptr, false); }

TEST(XzptPassFlowTest, APracticeDealSolvedWithTheSolversPressesShowsAndKeepsItsTime) {
    StageSetup setup;
    setup.adsOff = true;  // no advert can be shown: the line fills at once
    setup.seed = 20261224;
    XzptStage s(setup);
    s.play(GameMode::Show4X4);
    EXPECT_EQ(s.app().text("Canvas/StagePanel/TitleBar/Title"), "试炼4X4");
    s.app().wait(3.5f);
    s.press(Solution(s));
    ASSERT_TRUE(s.passShown());
    const int t = s.stage().UseTime();
    EXPECT_GE(t, 3);
    EXPECT_EQ(s.passLine(), "用时：" + std::to_string(t) + "秒");
    EXPECT_EQ(Stored(s), (nlohmann::json{{"1", std::to_string(t)}}));
    EXPECT_EQ(s.events("otherGameClick").back(), "旋转拼图_1");

    // The stage is over: the clock stands, and with the panel hidden the
    // finished board takes no turn and passes no second time.
    s.app().wait(2);
    EXPECT_EQ(s.stage().UseTime(), t);
    ASSERT_TRUE(s.app().tap("Canvas/PassPanel/HideBtn"));
    EXPECT_FALSE(s.passShown());
    const auto finished = s.data().oprs;
    const auto adverts = s.events("AdGain").size();
    s.press({0, 0});
    s.press({0, 0});
    EXPECT_EQ(s.data().oprs, finished);
    EXPECT_FALSE(s.passShown());
    EXPECT_EQ(s.events("AdGain").size(), adverts) << "no second pass, no second advert";

    // Its result button brings the same panel back, with no second pass either.
    ASSERT_TRUE(s.app().tap(s.screen() + "/ResultBtn"));
    EXPECT_TRUE(s.passShown());
    EXPECT_EQ(s.passLine(), "用时：" + std::to_string(t) + "秒");
    EXPECT_FALSE(s.app().active(s.screen() + "/ResultBtn"));
    EXPECT_EQ(s.events("AdGain").size(), adverts);
}

// 盲推6X6 with the advert: the line fills when the advert is closed; the
// time counts both penalties; a slower second solve keeps the first time.
TEST(XzptPassFlowTest, ABlindDealSolvedOnSubmitKeepsTheBetterTimeUnderItsMode) {
    StageSetup setup;
    setup.dt = 0.0625;  // long stages in fewer frames; a clock of sixteenths a float holds exactly
    XzptStage s(setup);
    for (const int seconds : {95, 120}) {
        SCOPED_TRACE(seconds);
        s.play(GameMode::Hide6X6);
        EXPECT_EQ(s.app().text("Canvas/StagePanel/TitleBar/Title"), "盲推6X6");
        const std::string screen = s.screen();
        s.app().tap(screen + "/StartBtn");
        s.app().tap(screen + "/WatchBtn");  // +20
        s.app().tap(screen + "/StartBtn");
        s.app().tap(screen + "/SubmitBtn");  // wrong: +10
        s.press(Solution(s));
        ASSERT_GE(s.stage().use_time, 30) << "both penalties are on the clock";
        // The player takes until `seconds` (penalties included): the tap's
        // press frame is the last that counts before the submit.
        s.app().wait(static_cast<float>(seconds) - s.stage().use_time - setup.dt);
        s.app().tap(screen + "/SubmitBtn");  // right: the presses solved it
        ASSERT_TRUE(s.passShown());
        ASSERT_EQ(s.stage().UseTime(), seconds);
        EXPECT_EQ(s.passLine(), "") << "the line waits for the advert";
        ASSERT_TRUE(s.app().world().find("AdOverlay")) << "an advert with ratio 50";
        s.closeAdvert();
        EXPECT_EQ(s.passLine(), "用时：" + std::to_string(seconds) + "秒");
        EXPECT_FALSE(s.app().active(screen + "/SubmitBtn")) << "nothing left to submit";
        // A submit or watch that still reached the stage changes nothing.
        const auto adverts = s.events("AdGain").size();
        s.stage().OnSubmitClick();
        s.stage().OnWatchClick();
        s.app().frames(2);
        EXPECT_EQ(s.stage().UseTime(), seconds);
        EXPECT_EQ(s.events("AdGain").size(), adverts);
        EXPECT_EQ(s.toast(), "") << "no penalty toast";
    }
    EXPECT_EQ(Stored(s), (nlohmann::json{{"5", "95"}}));
}

TEST(XzptPassFlowTest, WithoutTheAdvertFacadeTheLineFillsAtOnce) {
    XzptStage s;
    s.play(GameMode::Show4X4);
    s.app().world().destroy(*AdsControl::Instance);
    s.app().frames(1);
    ASSERT_FALSE(AdsControl::Instance);
    s.lay(s.data().goals, s.oneTurnFromGoal({1, 1}));
    s.press({1, 1});
    ASSERT_TRUE(s.passShown());
    EXPECT_EQ(s.passLine(), "用时：" + std::to_string(s.stage().UseTime()) + "秒");
    EXPECT_FALSE(s.app().world().find("AdOverlay"));
}

// Next from each mode, and replay: a new deal each time, with the mode's title.
TEST(XzptPassFlowTest, NextAndReplayDealANewStageOfTheNextOrSameMode) {
    using M = GameMode;
    StageSetup setup;
    setup.adsOff = true;
    XzptStage s(setup);
    for (const auto& [from, to] : {std::pair{M::Show4X4, M::Show6X6}, {M::Show6X6, M::Show8X8}, {M::Show8X8, M::Show8X8},
                                   {M::Hide4X4, M::Hide6X6}, {M::Hide6X6, M::Hide8X8}, {M::Hide8X8, M::Hide8X8}}) {
        const XZPT::ModeInfo& next = XZPT::InfoOf(to);
        SCOPED_TRACE(XZPT::InfoOf(from).title);
        s.play(from);
        s.lay(s.data().goals, s.oneTurnFromGoal({s.stage().map_index / 2 - 1, s.stage().map_index / 2 - 1}));
        if (!s.stage().show_flag) s.app().tap(s.screen() + "/StartBtn");
        s.press({s.stage().map_index / 2 - 1, s.stage().map_index / 2 - 1});
        if (!s.stage().show_flag) s.app().tap(s.screen() + "/SubmitBtn");
        ASSERT_TRUE(s.passShown());
        const auto solved = s.data().oprs;
        ASSERT_TRUE(s.app().tap("Canvas/PassPanel/NextBtn"));
        EXPECT_FALSE(s.passShown());
        EXPECT_EQ(s.game().game_mode, to);
        EXPECT_EQ(s.app().text("Canvas/StagePanel/TitleBar/Title"), next.title);
        EXPECT_EQ(s.stage().map_index, next.size);
        EXPECT_TRUE(s.app().active(s.screen() + "/GridPanel"));
        EXPECT_EQ(s.data().oprs, s.data().maps);
        EXPECT_NE(s.data().oprs, s.data().goals) << "never dealt solved";
        EXPECT_EQ(s.app().active(s.screen() + "/StartBtn"), !next.shown);
        EXPECT_LE(s.stage().UseTime(), 1) << "a fresh clock";
        EXPECT_EQ(s.events("otherGameClick").back(), "旋转拼图_" + std::to_string(static_cast<int>(to)));
    }

    // Replay: the same mode, dealt anew.
    s.play(GameMode::Show8X8);
    s.lay(s.data().goals, s.oneTurnFromGoal({3, 3}));
    s.press({3, 3});
    ASSERT_TRUE(s.passShown());
    const auto before = s.data().maps;
    ASSERT_TRUE(s.app().tap("Canvas/PassPanel/ReplayBtn"));
    EXPECT_EQ(s.game().game_mode, GameMode::Show8X8);
    EXPECT_EQ(s.app().text("Canvas/StagePanel/TitleBar/Title"), "试炼8X8");
    EXPECT_NE(s.data().maps, before);
    EXPECT_FALSE(s.stage().Passed());
}

}  // namespace xzpt_pass_flow_test
