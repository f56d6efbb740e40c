// Lifetime: destroyed targets, handles that outlive their tweens, and
// callbacks that start and end tweens while the system is iterating.
#include "tween_fixture.h"

#include "engine/core/game_object.h"

namespace {

using namespace tween_test;
using engine::Ease;
using engine::TweenHandle;
using engine::Vec3;

TEST_F(TweenTest, TweenOfADestroyedObjectEndsSilentlyAfterItIsFreed) {
    auto& o = object();
    int calls = 0;
    TweenHandle h = tweens.moveLocalTo(o, {1, 0, 0}, 1).onComplete([&] { ++calls; }).onUpdate([&] { ++calls; });
    world.destroy(o);
    world.endFrame();  // o is freed here; the tween must not touch it
    frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h.isActive());
    h.ease(Ease::InQuad).delay(1).onComplete([] {});  // harmless on an ended tween
    h.kill();
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, DestructionAskedThisFrameAlreadyStopsTheTween) {
    auto& other = object("Other");
    auto& p = object("P");
    int calls = 0;
    // The first tween's callback asks for p's destruction; p is freed only at
    // the end of the frame, but its tween, stepped later in the same pass, stops.
    tweens.delay(other, 0, [&] { world.destroy(p); });
    tweens.delay(p, 0, [&] { ++calls; });
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.find("P"), nullptr);
}

TEST_F(TweenTest, ColourTweenOfADestroyedComponentEndsSilently) {
    auto& o = object();
    auto& tint = o.addComponent<Tinted>();
    int completions = 0;
    tweens.colorTo(tint, engine::Color{0, 0, 0, 0}, 1).onComplete([&] { ++completions; });
    frames(1);
    world.destroy(tint);
    world.endFrame();
    frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, AStepWhoseTargetIsDestroyedLeavesTheSequenceRunning) {
    auto& doomed = object("Doomed");
    auto& kept = object("Kept");
    int completions = 0;
    tweens.sequence()
        .append(tweens.moveLocalTo(doomed, {1, 0, 0}, 0.5f))
        .join(tweens.moveLocalTo(kept, {2, 0, 0}, 0.5f))
        .append(tweens.scaleTo(doomed, 2.0f, 0.5f))
        .onComplete([&] { ++completions; });
    frames(1);
    world.destroy(doomed);
    world.endFrame();
    frames(10);
    EXPECT_EQ(kept.localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequenceOfADestroyedOwnerEndsSilently) {
    auto& o = object();
    int calls = 0;
    tweens.sequence(o)
        .append(tweens.moveLocalTo(object("Free"), {1, 0, 0}, 0.25f))
        .appendCallback([&] { ++calls; })
        .onComplete([&] { ++calls; });
    world.destroy(o);
    world.endFrame();
    frames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CallbackStartingAndKillingTweensDuringIterationIsSafe) {
    auto& a = object("A");
    auto& b = object("B");
    auto& c = object("C");
    TweenHandle started;
    // A ends first and, from its callback, kills B (due to end this same
    // frame, later in the list) and starts C.
    tweens.moveLocalTo(a, {1, 0, 0}, 0.125f).onComplete([&] {
        journal.push_back("a");
        EXPECT_EQ(tweens.kill("b"), 1);
        started = tweens.moveLocalTo(c, {3, 0, 0}, 0.25f).ease(engine::Ease::Linear).onComplete([&] {
            journal.push_back("c");
        });
    });
    for (int i = 0; i < 50; ++i)  // enough to make the list grow while walked
        tweens.moveLocalTo(object("Filler"), {1, 1, 1}, 0.125f);
    tweens.moveLocalTo(b, {1, 0, 0}, 0.125f).id("b").onComplete([&] { journal.push_back("b"); });

    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    EXPECT_EQ(b.localPosition(), Vec3());  // killed before its step
    EXPECT_TRUE(started.isActive());
    EXPECT_EQ(c.localPosition(), Vec3());  // starts with the next frame
    frames(1);
    EXPECT_FLOAT_EQ(c.localPosition().x, 1.5f);
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
}

TEST_F(TweenTest, CompletingItselfFromItsOwnCallbacksHappensOnce) {
    auto& o = object();
    int completions = 0;
    tweens.moveLocalTo(o, {2, 0, 0}, 1)
        .id("self")
        .onUpdate([&] { tweens.kill("self", true); })
        .onComplete([&] {
            ++completions;
            tweens.kill("self", true);  // already done: nothing
        });
    frames(1);
    EXPECT_EQ(o.localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(completions, 1);
    frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingItselfFromItsOwnUpdateStopsIt) {
    auto& o = object();
    int completions = 0;
    TweenHandle h;
    h = tweens.moveLocalTo(o, {4, 0, 0}, 1).ease(Ease::Linear).onUpdate([&] { h.kill(); }).onComplete([&] {
        ++completions;
    });
    frames(5);
    EXPECT_FLOAT_EQ(o.localPosition().x, 0.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AnEmptyHandleIsInactiveAndHarmless) {
    TweenHandle h;
    EXPECT_FALSE(h.isActive());
    h.ease(Ease::OutBounce).loops(3).id("x").from(Vec3{1, 1, 1}).kill();
    engine::Sequence s;
    s.append(h).appendCallback([] {}).appendInterval(1);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(s.duration(), 0);
}

TEST_F(TweenTest, TweensStillPlayingWhenTheWorldGoesAreReleased) {
    auto world2 = std::make_unique<engine::World>();
    auto& t = world2->addSystem(std::make_unique<engine::Tweens>());
    auto& o = world2->createObject("O");
    int calls = 0;
    t.moveLocalTo(o, {1, 0, 0}, 5).onComplete([&] { ++calls; });
    world2->step(0.125f);
    world2->endFrame();
    world2.reset();  // objects and system torn down together, nothing called back
    EXPECT_EQ(calls, 0);
}

}  // namespace
