// The persistent set across real scene loads: the first Star keeps its
// objects, a later copy only shows its own, and the Star takes them all along
// when it goes.
#include "shell/feedback/star.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOtherScene = 71;

// "Keeper" carries the Star and is one of its objects, so the set outlives the
// scene it was built in; "Badge" starts hidden and is shown by the Star.
void BuildStarScene(engine::World& world) {
    engine::GameObject& keeper = world.createObject("Keeper");
    auto& star = keeper.addComponent<Star>();
    engine::GameObject& badge = world.createObject("Badge");
    badge.setActive(false);
    star.obj = {engine::Ref<engine::GameObject>(keeper), engine::Ref<engine::GameObject>(badge)};
}

class StarTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = feedback_testing::AppWithScene(BuildStarScene);
        app->world().registerScene(kOtherScene, [](engine::World& w) { w.createObject("Elsewhere"); });
    }
    void load(int scene) {
        app->world().loadScene(scene);
        app->frames(2);
    }
    int alive(const std::string& name) {
        int n = 0;
        for (auto* r : app->world().roots()) n += r->name() == name && !r->destroyed();
        return n;
    }

    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(StarTest, FirstStarKeepsAndShowsItsObjectsAcrossLoads) {
    ASSERT_TRUE(Star::nInstace);
    EXPECT_TRUE(app->active("Badge"));
    engine::GameObject& extra = app->world().createObject("Extra");
    Star::nInstace->SetOndestroy(extra);
    EXPECT_EQ(Star::nInstace->objList.size(), 1u);

    load(kOtherScene);
    EXPECT_EQ(alive("Elsewhere"), 1);
    EXPECT_EQ(alive("Keeper"), 1);
    EXPECT_EQ(alive("Badge"), 1);
    EXPECT_EQ(alive("Extra"), 1);
}

TEST_F(StarTest, LaterCopyOnlyShowsItsOwnObjects) {
    Star* first = Star::nInstace.get();
    load(feedback_testing::kTestScene);  // the scene again: a second Star with its own objects
    EXPECT_EQ(Star::nInstace.get(), first);
    EXPECT_EQ(alive("Keeper"), 2);
    EXPECT_EQ(alive("Badge"), 2);
    for (auto* r : app->world().roots())
        if (r->name() == "Badge") {
            EXPECT_TRUE(r->activeSelf());
        }

    load(kOtherScene);  // the copy was not kept
    EXPECT_EQ(alive("Keeper"), 1);
    EXPECT_EQ(alive("Badge"), 1);
}

TEST_F(StarTest, DestroyedStarTakesItsObjectsAlong) {
    engine::GameObject& extra = app->world().createObject("Extra");
    Star::nInstace->SetOndestroy(extra);
    load(kOtherScene);
    app->world().destroy(*Star::nInstace);
    app->frames(1);
    EXPECT_FALSE(Star::nInstace);
    EXPECT_EQ(alive("Badge"), 0);
    EXPECT_EQ(alive("Extra"), 0);
    EXPECT_EQ(alive("Keeper"), 0);
    EXPECT_EQ(alive("Elsewhere"), 1);
}

}  // namespace
