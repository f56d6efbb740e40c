// The hub driven as a player drives it: paging, launching a game and coming
// back, the more-games entry, and the single persistent root.
#include "engine/ui/canvas.h"
#include "shell/core/game_data.h"
#include "shell/hub/not_destroy.h"
#include "shell/hub/scene_load.h"
#include "shell/hub/upper_canvas_controy.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::TestApp;

// Drives the hub through taps and key presses on a test app and checks what follows: the page
// counter, which objects are active, the current scene and the analytics lines. Each of these
// tests has its own app and runs one frame before its first action, so that the scene is up. They
// also read statics that live outside the app object, such as GameData::dicGame and the published
// instances. The last test builds the paging controls by hand in a bare world, to reach the case
// of no pages.
constexpr const char* kPager = "Canvas/HubPanel/fyPanel";

class HubSceneTest : public ::testing::Test {
protected:
    std::string counter() { return app.text(std::string(kPager) + "/PageText"); }
    int rootsNamed(const std::string& name) {
        int n = 0;
        // The condition adds 1 or 0; a destroyed root that is still listed is not counted.
        for (auto* r : app.world().roots()) n += r->name() == name && !r->destroyed();
        return n;
    }
    // Events of one type, in order, as (id or page, label).
    std::vector<std::pair<std::string, std::string>> reported() {
        std::vector<std::pair<std::string, std::string>> out;
        // A field missing from a line reads as an empty string, so lines of other types are passed
        // over without an error.
        for (const auto& line : app.analytics()) {
            std::string type = line.value("type", "");
            if (type == "event") out.emplace_back(line.value("id", ""), line.value("label", ""));
            if (type == "page_begin" || type == "page_end") out.emplace_back(type, line.value("page", ""));
        }
        return out;
    }
    TestApp app;
};

TEST_F(HubSceneTest, PagesWrapBothWaysAndTheCounterFollows) {
    app.frames(1);
    EXPECT_EQ(counter(), "翻 页:1/3");
    EXPECT_TRUE(app.active("Canvas/HubPanel/Page1"));
    EXPECT_FALSE(app.active("Canvas/HubPanel/Page2"));

    app.tap(std::string(kPager) + "/UpBtn");  // previous from page 1 wraps to the last
    EXPECT_EQ(counter(), "翻 页:3/3");
    EXPECT_TRUE(app.active("Canvas/HubPanel/Page3"));
    EXPECT_FALSE(app.active("Canvas/HubPanel/Page1"));

    app.tap(std::string(kPager) + "/NextBtn");  // next from the last wraps to page 1
    EXPECT_EQ(counter(), "翻 页:1/3");
    app.tap(std::string(kPager) + "/NextBtn");
    EXPECT_EQ(counter(), "翻 页:2/3");
    EXPECT_TRUE(app.active("Canvas/HubPanel/Page2/HBDD"));
}

TEST_F(HubSceneTest, LaunchReturnAndAnalyticsInOrder) {
    app.frames(1);
    // The tap runs the frames of its press and release, and the scene change is done by the time
    // it returns, so the checks below need no further frames.
    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page1/NWBT"));
    EXPECT_EQ(GameData::dicGame, GameData::GameName::女娲补天);
    EXPECT_EQ(app.world().sceneIndex(), 1);
    EXPECT_FALSE(app.active("GameRoot/HubOnly")) << "hub-only objects hide during a game";
    EXPECT_EQ(app.text("Canvas/TitleBar/Title"), "女娲补天");

    ASSERT_TRUE(app.tap("Canvas/TitleBar/HomeBtn"));
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_TRUE(app.active("GameRoot/HubOnly"));
    EXPECT_EQ(counter(), "翻 页:1/3");

    auto events = reported();
    auto at = [&](const std::pair<std::string, std::string>& e) {
        // Gives the position of the first match, or events.size() when there is none.
        return std::find(events.begin(), events.end(), e) - events.begin();
    };
    auto launch = at({"GameScen", "女娲补天"}), begin = at({"page_begin", "女娲补天"}),
         end = at({"page_end", "女娲补天"});
    // Checking the last position is enough: with end inside the list and launch < begin < end
    // below, none of the three can be the not-found value.
    ASSERT_LT(end, static_cast<long>(events.size())) << "every report: " << app.analytics().size();
    EXPECT_LT(launch, begin);
    EXPECT_LT(begin, end);
}

TEST_F(HubSceneTest, MoreGamesOpensItsPanelWithoutChangingScene) {
    app.frames(1);
    app.tap(std::string(kPager) + "/UpBtn");
    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page3/OtherGame"));
    EXPECT_EQ(app.world().sceneIndex(), 0);
    // -1 means that no scene load is waiting; the index alone would miss a load due on a later
    // frame.
    EXPECT_EQ(app.world().pendingScene(), -1);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_TRUE(app.active("GameRoot/UpperCanvas/OtherPanel"));
    auto events = reported();
    EXPECT_NE(std::find(events.begin(), events.end(), std::pair<std::string, std::string>{"GameScen", "更多游戏"}),
              events.end());
    ASSERT_TRUE(app.tap("GameRoot/UpperCanvas/OtherPanel/CloseBtn"));
    EXPECT_FALSE(app.active("GameRoot/UpperCanvas/OtherPanel"));
}

TEST_F(HubSceneTest, LoadingTheHubAgainKeepsOnePersistentRoot) {
    app.frames(1);
    // Kept from before the reloads, so that the loop can tell the same root surviving from a new
    // one taking its place under the same name.
    engine::Ref<NotDestroy> first = NotDestroy::nInstace;
    for (const char* game : {"Canvas/HubPanel/Page1/SZHRD", "Canvas/HubPanel/Page1/YXMP"}) {
        ASSERT_TRUE(app.tap(game));
        // The return steps themselves: a game's own home button sits where its scene puts it.
        SceneLoad::ReturnToHub(app.world());
        // Lets the hub load and its second GameRoot go before the count.
        app.frames(2);
        EXPECT_EQ(rootsNamed("GameRoot"), 1);
        EXPECT_EQ(NotDestroy::nInstace.get(), first.get()) << "the first root stays the one";
        EXPECT_TRUE(app.active("GameRoot/UpperCanvas")) << "the second copy hid only its own objects";
    }
}

TEST_F(HubSceneTest, TipPanelShowsTitleAndBodyAndCloses) {
    app.frames(1);
    auto* upper = app.world().find("GameRoot/UpperCanvas");
    ASSERT_NE(upper, nullptr);
    upper->getComponent<UpperCanvasControy>()->ShowTsPanel("提示", "内容");
    app.frames(1);
    EXPECT_EQ(app.text("GameRoot/UpperCanvas/TSPanel/title"), "提示");
    EXPECT_EQ(app.text("GameRoot/UpperCanvas/TSPanel/Body"), "内容");
    ASSERT_TRUE(app.tap("GameRoot/UpperCanvas/TSPanel/CloseBtn"));
    EXPECT_FALSE(app.active("GameRoot/UpperCanvas/TSPanel"));
}

// Escape over one of the hub's dialogs closes that dialog, as its close
// button would; only Escape on the bare hub ends the program.
TEST_F(HubSceneTest, EscapeClosesTheOpenDialogBeforeItQuits) {
    struct DialogCase {
        const char* name;
        std::function<void()> open;
        const char* dialog;
    };
    // The cases run in order on one app, so each has to leave its dialog closed for the next. The
    // first one pages away from page 1; the other two open from the upper canvas and the header,
    // which do not depend on the page.
    const DialogCase cases[] = {
        {"more games",
         [&] {
             app.tap(std::string(kPager) + "/UpBtn");
             app.tap("Canvas/HubPanel/Page3/OtherGame");
         },
         "GameRoot/UpperCanvas/OtherPanel"},
        {"tip", [&] { UpperCanvasControy::nInstace->ShowTsPanel("提示", "内容"); }, "GameRoot/UpperCanvas/TSPanel"},
        {"unlock", [&] { app.tap("Canvas/Header/GuideBtn"); }, "Canvas/LockControl/LockPanel"},
    };
    app.frames(1);
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        app.frames(1);
        ASSERT_TRUE(app.active(c.dialog));
        app.pressKey("Escape");
        app.frames(1);
        EXPECT_FALSE(app.active(c.dialog));
        // The key must be used up by the dialog and not reach the quit as well.
        EXPECT_FALSE(app.world().quitRequested());
    }
    EXPECT_TRUE(app.active("Canvas/Header/GuideBtn/Lock")) << "the unlock dialog closed as its 暂不解锁 does";
    app.pressKey("Escape");
    app.frames(1);
    EXPECT_TRUE(app.world().quitRequested());
}

// Paging with no pages at all: only the paging controls under the hub panel.
TEST(HubPagingTest, NoPagesCountsOneOfZeroAndNeverFails) {
    engine::World world;
    engine::Text* counter = nullptr;
    SceneLoad* hub = nullptr;
    {
        // The batch holds back the start of the new components until the block ends, so nText is
        // set before SceneLoad first writes the counter.
        engine::World::Batch batch(world);
        auto& panel = world.createObject("HubPanel");
        auto& pager = world.createObject("fyPanel", &panel);
        counter = &world.createObject("PageText", &pager).addComponent<engine::Text>();
        hub = &panel.addComponent<SceneLoad>();
        hub->nText.reset(counter);
    }
    EXPECT_EQ(counter->text, "翻 页:1/0");
    // Going back from page 1 wraps to the last page, whose number is the page count, here 0; going
    // forward from there gives 1 again.
    hub->upPanelClick();
    EXPECT_EQ(counter->text, "翻 页:0/0");
    hub->nextPanelClick();
    EXPECT_EQ(counter->text, "翻 页:1/0");
}

}  // namespace
