// The blind modes on a stage one turn from its goal: before Start a press
// only shows the toast; Start hides the board; Watch shows it for 20 s;
// a wrong Submit costs 10 s; the solving turn passes at once in practice,
// in a blind mode only on Submit, which reveals the board.
#include "tests/games/xzpt/support/xzpt_stage.h"

#include <gtest/gtest.h>

namespace xzpt_blind_flow_test {

using xzpt_test::GameMode;
using xzpt_test::Press;
using xzpt_test::XzptStage;

constexpr Press kCentre{1, 1};  // the 4 × 4 block across all four quadrants

TEST(XzptBlindFlowTest, StartWatchAndSubmitHideShowAndCharge) {
    XzptStage s;
    s.play(GameMode::Hide4X4);
    s.lay(s.data().goals, s.oneTurnFromGoal(kCentre));
    const std::string screen = s.screen();
    const auto board = s.data().oprs;
    EXPECT_TRUE(s.app().active(screen + "/StartBtn"));
    EXPECT_FALSE(s.app().active(screen + "/WatchBtn"));
    EXPECT_FALSE(s.app().active(screen + "/SubmitBtn"));
    for (const engine::Color& c : s.viewColours()) ASSERT_NE(c, s.stage().HideColor) << "on view at first";

    // Before Start: only the toast.
    s.press(kCentre);
    EXPECT_EQ(s.toast(), "盲推模式下点击开始盲推后才能操作！");
    EXPECT_EQ(s.data().oprs, board);
    EXPECT_FALSE(s.app().active(screen + "/RotatePanel/GridPanel"));

    s.app().tap(screen + "/StartBtn");
    for (const engine::Color& c : s.viewColours()) ASSERT_EQ(c, s.stage().HideColor);
    EXPECT_FALSE(s.app().active(screen + "/StartBtn"));
    EXPECT_TRUE(s.app().active(screen + "/WatchBtn"));
    EXPECT_TRUE(s.app().active(screen + "/SubmitBtn"));
    EXPECT_TRUE(s.app().active("Canvas/StagePanel/Map4Panel/GoalPanel")) << "the goal stays in sight";

    float before = s.stage().use_time;
    s.app().tap(screen + "/WatchBtn");
    EXPECT_EQ(s.toast(), "查看罚时:20秒");
    EXPECT_NEAR(s.stage().use_time - before, 20, 0.2f);
    for (const engine::Color& c : s.viewColours()) ASSERT_NE(c, s.stage().HideColor);
    EXPECT_TRUE(s.app().active(screen + "/StartBtn"));
    EXPECT_FALSE(s.app().active(screen + "/SubmitBtn"));
    s.app().frames(1);
    EXPECT_EQ(s.app().text(screen + "/TimeShow"), XZPT::ClockText(s.stage().UseTime()));

    s.app().tap(screen + "/StartBtn");
    before = s.stage().use_time;
    s.app().tap(screen + "/SubmitBtn");
    EXPECT_EQ(s.toast(), "答案错误,罚时:10秒");
    EXPECT_NEAR(s.stage().use_time - before, 10, 0.2f);
    EXPECT_FALSE(s.passShown());
}

TEST(XzptBlindFlowTest, TwoWatchesAndAWrongSubmitAddFiftySeconds) {
    XzptStage s;
    s.play(GameMode::Hide6X6);
    const std::string screen = s.screen();
    const float start = s.stage().use_time;
    for (int k = 0; k < 2; ++k) {
        s.app().tap(screen + "/StartBtn");
        s.app().tap(screen + "/WatchBtn");
    }
    s.app().tap(screen + "/StartBtn");
    s.app().tap(screen + "/SubmitBtn");
    const float dt = s.app().world().time().deltaTime;
    // 50 s of penalties and the few frames the taps took.
    EXPECT_GE(s.stage().use_time - start, 50);
    EXPECT_LT(s.stage().use_time - start, 50 + 40 * dt);
}

TEST(XzptBlindFlowTest, TheSolvingTurnPassesPracticeAtOnceAndBlindOnlyOnSubmit) {
    XzptStage s;
    s.play(GameMode::Show4X4);
    s.lay(s.data().goals, s.oneTurnFromGoal(kCentre));
    s.press(kCentre);
    EXPECT_TRUE(s.passShown()) << "practice passes with the turn";

    s.play(GameMode::Hide4X4);
    s.lay(s.data().goals, s.oneTurnFromGoal(kCentre));
    const std::string screen = s.screen();
    s.app().tap(screen + "/StartBtn");
    s.press(kCentre);
    EXPECT_EQ(s.data().oprs, s.data().goals);
    EXPECT_FALSE(s.passShown()) << "blind waits for Submit";
    for (const engine::Color& c : s.viewColours()) ASSERT_EQ(c, s.stage().HideColor);
    s.app().tap(screen + "/SubmitBtn");
    EXPECT_TRUE(s.passShown());
    EXPECT_TRUE(s.stage().watch_flag);
    for (const engine::Color& c : s.viewColours()) ASSERT_NE(c, s.stage().HideColor) << "the board is revealed";
}

}  // namespace xzpt_blind_flow_test
