// Panel pop-in and pop-out: scales, the hide at the end, and the remembered
// callback; a panel reopened while popping out stays open.
#include "shell/feedback/anima.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <gtest/gtest.h>

namespace {

using feedback_testing::TweenWorld;

// Checks how a panel grows into view and shrinks away, in a bare world whose tweens advance when
// stage.run is called. Showing a panel stores a callback in a static slot of Anima and a later
// hide reads it, so the show has to come first. Clearing the slot around each test keeps one
// test's callback out of the next.
class PanelAnimaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Anima::dicCallFunc = nullptr;
        panel.setActive(false);
    }
    void TearDown() override { Anima::dicCallFunc = nullptr; }
    std::function<void()> counting(int& calls) {
        return [&calls] { ++calls; };
    }

    TweenWorld stage;
    // Bound to an object inside stage.world, so stage must stay declared above it: members are
    // initialised in that order.
    engine::GameObject& panel = stage.world.createObject("Panel");
};

TEST_F(PanelAnimaTest, PopInShowsTheSmallPanelAndGrowsItToFull) {
    Anima::ShowPanelAnima(panel, {});
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(panel.localScale(), Anima::minVextor);
    stage.run(Anima::AnimaTime / 2);
    EXPECT_GT(panel.localScale().x, Anima::minVextor.x);
    EXPECT_LT(panel.localScale().x, Anima::maxVextor.x);
    stage.run(Anima::AnimaTime / 2 + 0.1f);
    EXPECT_EQ(panel.localScale(), Anima::maxVextor);
}

TEST_F(PanelAnimaTest, PopOutHidesThenCallsTheRememberedCallbackEveryTime) {
    int calls = 0;
    Anima::ShowPanelAnima(panel, counting(calls));
    stage.run(Anima::AnimaTime + 0.1f);

    Anima::HidPanelAnima(panel);
    stage.run(Anima::AnimaTime / 2);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(calls, 0);
    stage.run(Anima::AnimaTime / 2 + 0.1f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.localScale(), Anima::minVextor);
    EXPECT_EQ(calls, 1);

    // Still remembered: the next pop-out calls it again.
    Anima::HidPanelAnima(panel);
    stage.run(Anima::AnimaTime + 0.1f);
    EXPECT_EQ(calls, 2);

    // A pop-in without a callback replaces it with none.
    Anima::ShowPanelAnima(panel, {});
    stage.run(Anima::AnimaTime + 0.1f);
    Anima::HidPanelAnima(panel);
    stage.run(Anima::AnimaTime + 0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(PanelAnimaTest, PanelReopenedWhilePoppingOutStaysOpen) {
    int closed = 0;
    Anima::ShowPanelAnima(panel, counting(closed));
    stage.run(Anima::AnimaTime + 0.1f);
    Anima::HidPanelAnima(panel);
    stage.run(Anima::AnimaTime / 2);

    int reopenedClosed = 0;
    Anima::ShowPanelAnima(panel, counting(reopenedClosed));
    // Half of the pop-out was left at the reopening, so this run goes past the moment it would
    // have hidden the panel as well as the end of the new pop-in.
    stage.run(Anima::AnimaTime + 0.2f);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(panel.localScale(), Anima::maxVextor);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(reopenedClosed, 0);
}

}  // namespace
