/*
 * Checks when coroutine routines started on a component run, wait and end. The tests step the
 * world by hand and read a log of numbers that shows how far a routine has come. A routine runs at
 * once to its first wait, then goes on in later frames as frames, seconds, a condition or a nested
 * routine allow. When its owner is disabled, deactivated or destroyed, it must stop and its locals
 * must be freed.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using engine::Routine;
using engine::WaitFrames;
using engine::WaitSeconds;
using engine::WaitUntil;

class Runner : public engine::Component {};

// Notes each step; a shared_ptr guard shows whether the frame's locals died.
Routine Steps(std::vector<int>& log, std::weak_ptr<int>& alive) {
    // The guard is a local of the coroutine, so it lives until the routine ends or is dropped; the
    // weak pointer only watches it. Both parameters are references kept across the waits, so what
    // they refer to must outlive the routine.
    auto guard = std::make_shared<int>(0);
    alive = guard;
    log.push_back(1);
    co_await WaitFrames{2};
    log.push_back(2);
    co_await WaitSeconds{0.5f};
    log.push_back(3);
}

class RoutineTest : public ::testing::Test {
protected:
    void frame() {
        world.step(0.125f);  // exact in binary, so waits end on a known frame
        world.endFrame();
    }
    // The log and the weak pointer are declared before the world so that they are destroyed after
    // it, and a routine still held by the world never outlives what it refers to.
    std::vector<int> log;
    std::weak_ptr<int> alive;
    engine::World world;
};

TEST_F(RoutineTest, WaitsFramesThenSecondsThenEnds) {
    auto& runner = world.createObject("R").addComponent<Runner>();
    runner.startRoutine(Steps(log, alive));
    EXPECT_EQ(log, std::vector<int>{1}) << "a routine runs at once up to its first wait";
    frame();
    EXPECT_EQ(log, std::vector<int>{1});
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2})) << "two frames have passed";
    // The half second starts at frame 2, where the first wait ended. Three more frames make 0.375
    // s, which is too early; the fourth reaches 0.5 s.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3})) << "four frames of 0.125 s make the half second";
    EXPECT_EQ(runner.runningRoutines(), 0u);
    EXPECT_TRUE(alive.expired());
}

// A routine started during a frame has run its first part there; that frame
// does not count towards its wait.
class Starter : public engine::Component {
public:
    std::function<Routine()> make;  // must outlive the routine: its captures live in it

protected:
    void update() override {
        // Starting the routine runs its first part inside this update; the flag keeps later frames
        // from starting another.
        if (!started_) startRoutine(make());
        started_ = true;
    }

private:
    bool started_ = false;
};

TEST_F(RoutineTest, TheFrameARoutineStartsInDoesNotCount) {
    auto& starter = world.createObject("S").addComponent<Starter>();
    starter.make = [&]() -> Routine {
        log.push_back(1);
        co_await WaitFrames{1};
        log.push_back(2);
    };
    // This frame logs 1 during the update. If it also counted towards the one-frame wait, the 2
    // would come a frame too early.
    frame();
    EXPECT_EQ(log, std::vector<int>{1});
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, EndsWithItsOwner) {
    struct Case {
        const char* name;
        void (*end)(engine::World&, engine::GameObject&, Runner&);
    };
    const Case cases[] = {
        {"disabled", [](engine::World&, engine::GameObject&, Runner& r) { r.setEnabled(false); }},
        {"object deactivated", [](engine::World&, engine::GameObject& o, Runner&) { o.setActive(false); }},
        {"object destroyed", [](engine::World& w, engine::GameObject& o, Runner&) { w.destroy(o); }},
    };
    for (const auto& c : cases) {
        log.clear();
        auto& obj = world.createObject(c.name);
        auto& runner = obj.addComponent<Runner>();
        runner.startRoutine(Steps(log, alive));
        // One frame leaves the routine inside its two-frame wait, so the owner ends while the
        // routine is suspended.
        frame();
        c.end(world, obj, runner);
        // Twenty frames are 2.5 s, far beyond the remaining waits, so a routine that survived its
        // owner would have logged 2 and 3. The runner is not touched again, since one case
        // destroys it.
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_EQ(log, std::vector<int>{1}) << c.name;
        EXPECT_TRUE(alive.expired()) << c.name << ": the routine's frame is freed";
    }
}

TEST_F(RoutineTest, AwaitsConditionsAndNestedRoutines) {
    bool ready = false;
    auto inner = [&]() -> Routine {
        co_await WaitUntil{[&] { return ready; }};
        log.push_back(10);
    };
    // Both lambdas are coroutines that reach their captures through the lambda objects, so these
    // must stay in scope while the routines run.
    auto outer = [&]() -> Routine {
        co_await inner();
        log.push_back(20);
    };
    world.createObject("R").addComponent<Runner>().startRoutine(outer());
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(log.empty());
    ready = true;
    // Three frames leave room for the condition to be noticed and the outer routine to resume. The
    // test fixes only the order: 20 comes after the inner routine's 10.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(log, (std::vector<int>{10, 20}));
}

}  // namespace
