/*
 * Drives a world by hand and checks when component hooks run, when destruction and scene switches
 * take effect, how paths are searched and how transforms combine. The lifecycle tests attach a
 * component that writes to a journal owned by the fixture, advance the world with a step followed
 * by an end-of-frame call, then compare the journal or some handles with what is expected. Changes
 * asked for during a frame are checked both before and after that closing call.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::World;

// Records every lifecycle hook into a shared journal.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    std::string tag_field = "unset";

protected:
    void awake() override { note("awake:" + tag_field); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const std::string& what) { journal_.push_back(tag_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The order matters: the step runs start and update, and endFrame then carries out the
    // destruction and scene switches asked for earlier.
    void frame() {
        world.step(1.0f / 30);
        world.endFrame();
    }
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World world;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossAWholeLife) {
    GameObject& obj = world.createObject("A");
    obj.addComponent<Probe>(journal, "a");
    frame();
    frame();
    // Switching off and on repeats disable and enable but not awake or start, which the journal
    // holds once for the whole life.
    obj.setActive(false);
    obj.setActive(true);
    world.destroy(obj);
    EXPECT_TRUE(obj.destroyed());
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake:unset", "a.enable", "a.start", "a.update", "a.update",
                                                 "a.disable", "a.enable", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, BatchDefersAwakeUntilFieldsAreSet) {
    {
        // The inner braces matter: awake waits for the batch to end, so the journal is read once
        // inside the scope and once after it.
        World::Batch batch(world);
        auto& p = world.createObject("A").addComponent<Probe>(journal, "a");
        p.tag_field = "set";
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake:set", "a.enable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
    GameObject& parent = world.createObject("P");
    // The child is itself active, so only the inactive parent holds back its awake, even across a
    // full frame.
    parent.setActive(false);
    GameObject& child = world.createObject("C", &parent);
    child.addComponent<Probe>(journal, "c");
    frame();
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.awake:unset", "c.enable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndTakesChildrenAlong) {
    GameObject& parent = world.createObject("P");
    GameObject& child = world.createObject("C", &parent);
    // The handles are taken before the destroy call, because the plain references must not be used
    // once endFrame has removed the objects.
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Probe> probe(child.addComponent<Probe>(journal, "c"));
    world.destroy(parent);
    EXPECT_TRUE(childRef) << "still alive until the end of the frame";
    EXPECT_TRUE(probe);
    world.step(1.0f / 30);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.update"), 0) << "a destroyed component takes no part";
    world.endFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probe) << "a handle to a destroyed component reads as absent";
    EXPECT_EQ(journal.back(), "c.destroy");
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject& obj = world.createObject("A");
    Ref<Probe> probe(obj.addComponent<Probe>(journal, "a"));
    // Dereferencing the handle passes the component, not its object, so only the component goes.
    // The lookup stops finding it at once, while the object remains findable after the frame.
    world.destroy(*probe);
    EXPECT_EQ(obj.getComponent<Probe>(), nullptr);
    frame();
    EXPECT_FALSE(probe);
    EXPECT_EQ(world.find("A"), &obj);
}

TEST_F(LifecycleTest, SceneSwitchHappensAtEndOfFrameAndKeepsPersistentObjects) {
    int built = 0;
    world.registerScene(0, [&](World& w) {
        ++built;
        w.createObject("SceneThing");
    });
    world.registerScene(1, [&](World& w) { w.createObject("Other"); });
    world.loadSceneNow(0);
    GameObject& keeper = world.createObject("Keeper");
    world.keepOnLoad(keeper);
    Ref<GameObject> sceneThing(world.find("SceneThing"));

    world.loadScene(1);
    world.step(1.0f / 30);
    EXPECT_EQ(world.sceneIndex(), 0) << "no switch before the frame ends";
    world.endFrame();
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_FALSE(sceneThing);
    EXPECT_NE(world.find("Keeper"), nullptr);
    EXPECT_NE(world.find("Other"), nullptr);
    // Scene 0 was built by loadSceneNow alone; the later switch must not build it again.
    EXPECT_EQ(built, 1);
}

TEST(PathTest, FindsByPathAcrossRootsWithTheSameName) {
    World world;
    GameObject& a = world.createObject("Canvas");
    GameObject& b = world.createObject("Canvas");
    world.createObject("Panel", &a);
    // The first Canvas also has a Panel, but without a Btn. The search must go on to the second
    // Canvas instead of giving up at the first partial match.
    GameObject& btn = world.createObject("Btn", &world.createObject("Panel", &b));
    EXPECT_EQ(world.find("Canvas/Panel/Btn"), &btn);
    EXPECT_EQ(btn.path(), "Canvas/Panel/Btn");
    EXPECT_EQ(world.find("Canvas/Nope"), nullptr);
}

TEST(TransformTest, WorldPositionComposesParents) {
    World world;
    GameObject& p = world.createObject("P");
    p.setLocalPosition({10, 0, 0});
    p.setLocalScale({2, 2, 1});
    p.setLocalEulerAngles({0, 0, 90});
    GameObject& c = world.createObject("C", &p);
    c.setLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by the parent to (10, 2, 0).
    engine::Vec3 w = c.position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Setting a world position has to undo the parent: (0, 0, 0) less (10, 0, 0) is (-10, 0, 0),
    // turned back it is (0, 10, 0), and halved it gives a local (0, 5, 0).
    c.setPosition({0, 0, 0});
    EXPECT_NEAR(c.position().x, 0, 1e-4);
    c.setParent(nullptr, true);
    EXPECT_NEAR(c.position().x, 0, 1e-4);
}

}  // namespace
