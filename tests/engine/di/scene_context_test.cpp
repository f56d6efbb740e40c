/*
 * Checks that a container hosted by a scene component lives exactly as long as its scene. The
 * fixture registers a scene that builds a context with two installers and one component binding,
 * plus a nearly empty scene to switch to. Loading only builds objects; the first step installs the
 * bindings, starts the services and ticks them, and leaving the scene disposes and frees them.
 * Everything reports to one journal, so the tests read the order from it.
 */
#include "engine/di/scene_context.h"

#include "di_test_support.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A named namespace keeps these type names apart from other tests' in a unity build.
namespace scene_context_test {

using di_testing::HookedService;
using di_testing::Journal;
using di_testing::RecordedFailures;
using engine::World;
using engine::di::Container;
using engine::di::Installer;
using engine::di::SceneContext;

struct Service : HookedService { using HookedService::HookedService; };
struct Other : HookedService { using HookedService::HookedService; };

// A scene installer living as a component beside the context.
class ServiceInstaller : public engine::Component, public Installer {
public:
    explicit ServiceInstaller(Journal& journal) : journal_(journal) {}
    void InstallBindings(Container& c) override {
        journal_.push_back("install service");
        // The make-function captures the installer and runs after InstallBindings has returned, so
        // the installer must still be alive when the container makes its services.
        c.BindSingle<Service>([this](Container&) { return std::make_unique<Service>(journal_, "service"); })
            .WithHooks();
    }

private:
    Journal& journal_;
};

// A settings installer, owned by the context.
class OtherInstaller : public Installer {
public:
    explicit OtherInstaller(Journal& journal) : journal_(journal) {}
    void InstallBindings(Container& c) override {
        journal_.push_back("install other");
        c.BindSingle<Other>([this](Container&) { return std::make_unique<Other>(journal_, "other"); }).WithHooks();
    }

private:
    Journal& journal_;
};

struct Marker : engine::Component {};

class SceneContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.registerScene(1, [this](World& w) {
            auto& root = w.createObject("Context");
            auto& context = root.addComponent<SceneContext>();
            // The two installers are handed over differently: this one is passed by reference
            // because its object owns it as a component, while the next is moved in and belongs to
            // the context.
            context.AddInstaller(root.addComponent<ServiceInstaller>(journal));
            context.AddInstaller(std::make_unique<OtherInstaller>(journal));
            // Bindings may also be added straight to the container, without an installer, while
            // the scene is being built.
            context.container().BindNewComponentOnNewObject<Marker>("Async");
        });
        world.registerScene(2, [](World& w) { w.createObject("Empty"); });
    }
    void frame() {
        world.step(1.0f / 30);
        world.endFrame();
    }

    // Members are destroyed in reverse order, so the world goes first and its services can still
    // write to the journal and report failures while ending.
    RecordedFailures failures;
    Journal journal;
    World world;
};

TEST_F(SceneContextTest, InstallsAndStartsWithTheSceneTicksAndEndsWithIt) {
    world.loadSceneNow(1);
    EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";
    frame();
    frame();
    world.loadScene(2);
    // No step comes before this call, so the two frames above account for both ticks in the
    // journal. The services are disposed in binding order but freed newest first.
    world.endFrame();  // switches now
    EXPECT_EQ(journal, (Journal{"install service", "install other", "service.init", "other.init", "service.tick",
                                "other.tick", "service.tick", "other.tick", "service.dispose", "other.dispose",
                                "other.freed", "service.freed"}));
    EXPECT_TRUE(failures.messages.empty());
}

TEST_F(SceneContextTest, TheComponentBindingIsAnObjectOfTheScene) {
    world.loadSceneNow(1);
    frame();
    engine::GameObject* async = world.find("Async");
    ASSERT_NE(async, nullptr);
    EXPECT_NE(async->getComponent<Marker>(), nullptr);
    auto* context = world.find("Context")->getComponent<SceneContext>();
    // The resolved component must be the very one found on the scene object, not a second copy
    // held by the container.
    EXPECT_EQ(&context->container().Resolve<Marker>(), async->getComponent<Marker>());
    world.loadScene(2);
    frame();
    EXPECT_EQ(world.find("Async"), nullptr);
}

TEST_F(SceneContextTest, EnteringTheSceneAgainGetsFreshServices) {
    world.loadSceneNow(1);
    frame();
    world.loadScene(2);
    world.endFrame();
    world.loadScene(1);
    world.endFrame();
    frame();
    // Drops the entries of both starts and of the first visit. If services from the first visit
    // were still ticking, the next frame would record each tick twice.
    journal.clear();
    frame();
    EXPECT_EQ(journal, (Journal{"service.tick", "other.tick"}));
}

// Installing waits for the first step, so here no installer runs, no service is made and there is
// nothing to dispose.
TEST_F(SceneContextTest, ASceneLeftBeforeItStartedDisposesNothing) {
    world.loadSceneNow(1);
    world.loadScene(2);
    world.endFrame();  // the switch happens before any frame ran the first scene
    EXPECT_TRUE(journal.empty());
}

}  // namespace scene_context_test
