// The menus in the real scene, assembled by its container: first-start
// values, the in-game bar's see-through and step-back buttons, the
// level-complete screen after the last level, and leaving the scene.
#include "engine/di/scene_context.h"
#include "engine/store/settings_service.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/game_controller.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_state_in_game.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "shell/hub/scene_load.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

namespace {

using slidebox::LevelStatus;
using slidebox::MenuStates;
using slidebox::PrefsCenter;
using testing_support::TestApp;

// Ends with a slash, so a button's name appended to it gives the full path used for both taps and
// image lookups.
constexpr const char* kInGame = "Canvas/PanelInGame/";

// Googletest builds a new fixture for each test, so each one starts with its own app. A test must
// call enter() before service() or playLevel(), because these work through the container found in
// the loaded scene.
class SlideboxMenuScene : public ::testing::Test {
protected:
    TestApp app;

    void enter() {
        SceneLoad::Launch(app.world(), GameData::GameName::方块迷途);
        app.frames(3);
    }
    engine::SettingsStore& store() { return app.world().system<engine::SettingsService>()->store(); }
    // Looks the scene context up on each call and keeps nothing, so after a re-entry the services
    // come from the scene loaded at that moment. Gives null when there is no such object or
    // component.
    engine::di::Container* container() {
        auto* o = app.world().find("SceneContext");
        auto* context = o ? o->getComponent<engine::di::SceneContext>() : nullptr;
        return context ? &context->container() : nullptr;
    }
    template <class T>
    T& service() {
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and the throw below ends the test: a reference has no null to return.
        auto* c = container();
        EXPECT_NE(c, nullptr);
        T* t = c ? c->TryResolve<T>() : nullptr;
        if (!t) throw std::runtime_error("service missing from the scene");
        return *t;
    }
    float imageAlpha(const std::string& path) {
        auto* o = app.world().find(path);
        auto* img = o ? o->getComponent<engine::Image>() : nullptr;
        EXPECT_NE(img, nullptr) << path;
        // No real alpha is -1, so a missing image also fails the caller's comparison instead of
        // crashing.
        return img ? img->color().a : -1;
    }
    // Fires the load signal directly instead of tapping the list, so a level can be played
    // whatever its stored status.
    void playLevel(int n) {
        service<slidebox::LoadChoosenLevelSignal>().Fire(n);
        app.wait(2.0f);  // the title fades away
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(service<slidebox::MenuHandler>().CurrState, MenuStates::InGame);
    }
};

TEST_F(SlideboxMenuScene, FirstStartOpensLevelOneAndTheSoundOnce) {
    enter();
    EXPECT_EQ(PrefsCenter::GetLevelStatus(1), LevelStatus::UnLocked);
    EXPECT_EQ(PrefsCenter::GetLevelStatus(2), LevelStatus::Locked);
    EXPECT_TRUE(PrefsCenter::IsSoundOn());
    EXPECT_EQ(PrefsCenter::GameEnterCount(), 1);
    EXPECT_EQ(PrefsCenter::RateUs(), PrefsCenter::RateUsStatus::NotShownYet);
    EXPECT_EQ(service<slidebox::MenuHandler>().CurrState, MenuStates::LevelChoose);

    // A second start changes none of them.
    PrefsCenter::SetIsSoundOn(false);
    // Both values differ from what a first start writes (sound on, level 1 unlocked), so a second
    // start that wrote them again would be noticed.
    PrefsCenter::SetLevelStatus(1, LevelStatus::Passed);
    SceneLoad::ReturnToHub(app.world());
    app.frames(2);
    enter();
    EXPECT_FALSE(PrefsCenter::IsSoundOn());
    EXPECT_EQ(PrefsCenter::GetLevelStatus(1), LevelStatus::Passed);
    EXPECT_EQ(PrefsCenter::GameEnterCount(), 1);
}

// The finger may land between two buttons: the list scrolls all the same.
TEST_F(SlideboxMenuScene, ADragBetweenTheButtonsScrollsTheLevelList) {
    enter();
    app.wait(0.5f);
    auto* content = app.world().find("Canvas/PanelChooseLevel/ListArea/ScrollView/Content");
    ASSERT_NE(content, nullptr);
    const float before = content->getComponent<engine::RectTransform>()->anchoredPosition().y;
    // The finger travels 600 upwards. The check asks for more than 300 of scrolling, so it does
    // not depend on the content following the finger exactly.
    app.drag({360, 1000}, {360, 400});  // the centre line runs between the second and third column
    app.wait(1.0f);
    EXPECT_GT(content->getComponent<engine::RectTransform>()->anchoredPosition().y, before + 300);
}

// The level list opens scrolled to the level to play next. The parameter:
// levels 1..n passed and the next one open (-1: every level passed).
class SlideboxLevelListOpening : public SlideboxMenuScene, public ::testing::WithParamInterface<int> {};

// Enters twice: the first visit supplies the level count and lets the first-start values be
// written before the test stores its own, the second opens the list with those statuses in place.
TEST_P(SlideboxLevelListOpening, ShowsTheLevelToPlayNext) {
    enter();
    const int count = service<slidebox::MenuHandler>().LevelsQty();
    ASSERT_GT(count, 40) << "the shipped levels fill more than one screen";
    // Capped at count - 1 so that a level to play next remains. With 50 levels, 29 expects level
    // 30, 60 is cut to 49 and expects level 50, and -1 passes all 50 and still expects 50, the
    // last button there is.
    const int passed = GetParam() < 0 ? count : std::min(GetParam(), count - 1);
    for (int n = 1; n <= passed; ++n) PrefsCenter::SetLevelStatus(n, LevelStatus::Passed);
    if (passed < count) PrefsCenter::SetLevelStatus(passed + 1, LevelStatus::UnLocked);
    SceneLoad::ReturnToHub(app.world());
    app.frames(2);
    enter();
    const int expected = std::min(passed + 1, count);
    // Resolved again, since the handler used for the count belonged to the scene that was left.
    auto& menu = service<slidebox::MenuHandler>();
    ASSERT_EQ(menu.CurrState, MenuStates::LevelChoose);
    engine::RectTransform* view = menu.scSettings().scrollView.get();
    // Levels count from 1, the buttons from 0.
    engine::RectTransform* button = menu.BtnsChooseLvl[static_cast<std::size_t>(expected - 1)].rectTrans.get();
    ASSERT_TRUE(view && button);
    // The button's centre, in the view's own space, lies inside the view.
    const engine::Vec3 at = view->gameObject().inverseTransformPoint(button->gameObject().position());
    // This rectangle is in the same local space as the point above. Only the centre is tested, so
    // a button partly cut off at the edge still passes.
    const engine::Rect shown = view->rect();
    EXPECT_TRUE(shown.contains({at.x, at.y})) << "level " << expected << " at (" << at.x << ", " << at.y
                                              << ") outside the view's " << shown.w << " x " << shown.h;
}

INSTANTIATE_TEST_SUITE_P(Progress, SlideboxLevelListOpening, ::testing::Values(0, 29, 60, -1),
                         [](const auto& info) {
                             // Googletest allows no minus sign in a test name, so -1 needs a word
                             // of its own.
                             return info.param < 0 ? std::string("AllPassed") : "Passed" + std::to_string(info.param);
                         });

TEST_F(SlideboxMenuScene, SeeThroughTwiceAndStepBackWithNothingToUndo) {
    enter();
    playLevel(1);
    const auto& inGame = service<slidebox::MenuStateInGame::Settings>();
    const std::string trn = std::string(kInGame).append("BtnTrnMaker");
    const std::string back = std::string(kInGame).append("BtnStepBack");
    std::vector<bool> fired;
    auto id = service<slidebox::SquaresTransparentSignal>().Subscribe([&](bool on) { fired.push_back(on); });
    int returns = 0;
    auto returnId = service<slidebox::ReturnStepSignal>().Subscribe([&] { ++returns; });

    ASSERT_TRUE(app.tap(trn));
    EXPECT_FLOAT_EQ(imageAlpha(trn), inGame.alphaBtnTrn);
    ASSERT_TRUE(app.tap(trn));
    EXPECT_FLOAT_EQ(imageAlpha(trn), 1.0f);
    // Exactly one signal per tap, first on, then off.
    EXPECT_EQ(fired, (std::vector<bool>{true, false}));

    ASSERT_TRUE(app.tap(back));
    // No move has been made, so the tap must not ask for a step back.
    EXPECT_EQ(returns, 0);
    EXPECT_FLOAT_EQ(imageAlpha(back), inGame.alphaBtnStepBack);
    // The callbacks hold references to this test's local variables, while the app lives on until
    // the fixture is destroyed, so they are removed before those variables go.
    service<slidebox::SquaresTransparentSignal>().Unsubscribe(id);
    service<slidebox::ReturnStepSignal>().Unsubscribe(returnId);
}

TEST_F(SlideboxMenuScene, SolvingTheLastLevelHidesNextLevel) {
    enter();
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);  // no rating prompt in between
    const int last = service<slidebox::LevelManager>().LevelsQty();
    ASSERT_GT(last, 1);
    struct Case {
        int level;
        bool nextShown;
    };
    // The level before the last is the control: it shows that the button is hidden because of the
    // last level and not on every completion.
    for (const Case c : {Case{last - 1, true}, Case{last, false}}) {
        playLevel(c.level);
        // Reports the level as complete without any square being moved.
        service<slidebox::CompleteLevelSignal>().Fire();
        app.wait(2.5f);
        ASSERT_EQ(service<slidebox::MenuHandler>().CurrState, MenuStates::LevelComplete) << "level " << c.level;
        EXPECT_EQ(app.active("Canvas/PanelLevelComplete/ObjectsHolder/BtnNextLevel"), c.nextShown)
            << "level " << c.level;
        EXPECT_EQ(app.text("Canvas/PanelLevelComplete/ObjectsHolder/Star/TxtLevel"), std::to_string(c.level));
        EXPECT_EQ(PrefsCenter::GetLevelStatus(c.level), LevelStatus::Passed);
        // Back to the level list, from which the next case starts.
        ASSERT_TRUE(app.tap("Canvas/PanelLevelComplete/ObjectsHolder/BtnSelectLevel"));
    }
    // The completion of the last level opens a level that does not exist, as stored.
    EXPECT_EQ(PrefsCenter::GetLevelStatus(last + 1), LevelStatus::UnLocked);
}

TEST_F(SlideboxMenuScene, LeavingMidLevelLeavesNoMenuHandlerBehind) {
    // The events are static and outlive the scene, so a handler left behind would stay registered
    // after its menu is gone. The sum covers six of them.
    const auto handlers = [] {
        return slidebox::MenuEvents::OnBtnHome.HandlerCount() + slidebox::MenuEvents::OnBtnRestart.HandlerCount() +
               slidebox::MenuEvents::OnBtnStepBack.HandlerCount() + slidebox::MenuEvents::OnBtnSound.HandlerCount() +
               slidebox::MenuEvents::OnBtnLevelLoad.HandlerCount() + slidebox::MenuEvents::OnBtnAchievs.HandlerCount();
    };
    const std::size_t before = handlers();
    enter();
    playLevel(1);
    // Without this the final comparison would also pass if the menu had never subscribed.
    EXPECT_GT(handlers(), before);
    SceneLoad::ReturnToHub(app.world());
    app.frames(2);
    EXPECT_EQ(handlers(), before);
    // Entering again works on the new scene's objects only.
    enter();
    // Sound is on from the first start, so one tap must turn it off. A leftover handler from the
    // first visit could switch it a second time, back to on.
    ASSERT_TRUE(app.tap("Canvas/TopBar/BtnSound"));
    EXPECT_FALSE(PrefsCenter::IsSoundOn());
}

}  // namespace
