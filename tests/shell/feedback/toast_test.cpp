// The toast: one at a time, floating from its start place and hiding at the
// end; shown in the lower third of the screen without taking taps.
#include "engine/runtime/locate.h"
#include "engine/ui/canvas.h"
#include "shell/feedback/anima.h"
#include "shell/feedback/feedback_widgets.h"
#include "shell/feedback/not_panel_anima.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestApp;

class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.frames(1);
        engine::World::Batch batch(app.world());
        auto& canvas = engine::createCanvas(app.world(), "ToastCanvas", 60);
        holder = &BuildToast(canvas.gameObject());
    }
    NotPanelAnima& toast() { return *NotPanelAnima::nInstace; }
    engine::GameObject& pill() { return toast().animaText->gameObject(); }
    float height() { return pill().localPosition().y; }

    TestApp app;
    engine::GameObject* holder = nullptr;
};

TEST_F(ToastTest, BuilderPublishesAHiddenToast) {
    ASSERT_TRUE(NotPanelAnima::nInstace);
    EXPECT_EQ(&toast().gameObject(), holder);
    EXPECT_FALSE(app.active("ToastCanvas/Toast/Text"));
    EXPECT_TRUE(app.active("ToastCanvas/Toast"));
}

TEST_F(ToastTest, FloatsUpFromTheLowerThirdAndHides) {
    toast().ShowText1("暂无广告资源!");
    app.frames(1);
    EXPECT_EQ(app.text("ToastCanvas/Toast/Text"), "暂无广告资源!");
    ASSERT_TRUE(app.active("ToastCanvas/Toast/Text"));
    auto& rt = app.program().runtime();
    auto centre = engine::screenCenterOf(app.world(), rt.viewport(), pill());
    ASSERT_TRUE(centre);
    const engine::Rect vp = rt.viewport();
    EXPECT_GT(centre->y, vp.y + vp.h * 2 / 3);
    EXPECT_LT(centre->y, vp.y + vp.h);

    app.wait(Anima::animaTime + 0.1f);
    EXPECT_FALSE(app.active("ToastCanvas/Toast/Text"));
    EXPECT_FLOAT_EQ(height(), Anima::UpNumber);
}

TEST_F(ToastTest, SecondToastReplacesTheFirstAndFloatsFromTheStartAgain) {
    toast().ShowText1("关卡未解锁!");
    float start = height();
    app.wait(0.5f);
    ASSERT_GT(height(), start + 1);  // the first is on its way up

    toast().ShowText1("正在加紧制作,敬请期待!");
    EXPECT_FLOAT_EQ(height(), start);  // back at the start at once
    EXPECT_EQ(app.text("ToastCanvas/Toast/Text"), "正在加紧制作,敬请期待!");

    // Past the time the first float would have ended: the second still shows.
    app.wait(Anima::animaTime - 0.5f + 0.2f);
    EXPECT_TRUE(app.active("ToastCanvas/Toast/Text"));
    EXPECT_LT(height(), Anima::UpNumber);

    app.wait(0.5f);
    EXPECT_FALSE(app.active("ToastCanvas/Toast/Text"));
    EXPECT_FLOAT_EQ(height(), Anima::UpNumber);
}

TEST_F(ToastTest, ToastDoesNotTakeTapsMeantForWhatLiesBelow) {
    toast().ShowText1("提示");
    app.frames(1);
    auto& rt = app.program().runtime();
    auto centre = engine::screenCenterOf(app.world(), rt.viewport(), pill());
    ASSERT_TRUE(centre);
    engine::GameObject* hit = rt.events().raycast(app.world(), *centre);
    EXPECT_NE(hit, &pill());
    EXPECT_NE(hit, holder);
}

}  // namespace
