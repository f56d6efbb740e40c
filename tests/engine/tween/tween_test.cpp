// Leaf tweens: values, easing, delay, loops, from(), ids and kills.
#include "tween_fixture.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"

namespace {

using namespace tween_test;
using engine::Axis;
using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::Vec3;

TEST_F(TweenTest, MoveReachesItsEndExactlyAndCompletesOnce) {
    auto& o = object();
    o.setPosition({1, 2, 3});
    // These numbers have no exact binary form, so interpolation arithmetic could miss them by a
    // rounding error. The exact comparison further down therefore requires the end value itself to
    // be written on the last frame.
    const Vec3 end{3.3f, -1.7f, 0.9f};
    int completions = 0;
    Vec3 seenInCallback;
    TweenHandle h = tweens.moveTo(o, end, 0.5f).ease(Ease::Linear).onComplete([&] {
        ++completions;
        seenInCallback = o.position();
    });

    frames(2);  // half way
    expectNear(o.position(), engine::lerp(Vec3{1, 2, 3}, end, 0.5f));
    EXPECT_TRUE(h.isActive());
    EXPECT_EQ(completions, 0);

    frames(2);
    EXPECT_EQ(o.position(), end);
    EXPECT_EQ(seenInCallback, end);  // the final value is set before the callback
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.isActive());

    // Frames past the end show that a finished tween is dropped from the system and can't complete
    // again.
    frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, EasingShapesTheWayAndTheDefaultIsOutQuad) {
    auto& eased = object("Eased");
    auto& plain = object("Default");
    tweens.moveLocalTo(eased, {8, 0, 0}, 1).ease(Ease::InQuad);
    tweens.moveLocalTo(plain, {8, 0, 0}, 1);
    // Four frames are half of the second. InQuad gives 0.5 * 0.5 = 0.25 of the way, so x is 2,
    // while OutQuad gives 0.75, so x is 6.
    frames(4);
    EXPECT_FLOAT_EQ(eased.localPosition().x, 8 * 0.25f);
    EXPECT_FLOAT_EQ(plain.localPosition().x, 8 * engine::evaluateEase(engine::kDefaultEase, 0.5f));
    EXPECT_FLOAT_EQ(plain.localPosition().x, 6);
}

// The parent sits at x = 10 with scale 2, so the world point (12, 4, 0) is ((12 - 10) / 2, 4 / 2,
// 0) = (1, 2, 0) in its space. Both children therefore end in the same place, one given world and
// the other local coordinates.
TEST_F(TweenTest, WorldAndLocalMovesUnderAMovedParent) {
    auto& parent = object("Parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 2});
    auto& a = world.createObject("A", &parent);
    auto& b = world.createObject("B", &parent);
    tweens.moveTo(a, {12, 4, 0}, 0.25f);
    tweens.moveLocalTo(b, {1, 2, 0}, 0.25f);
    // The delay matters because moving the parent during the first two tweens would shift the
    // world position that a is checked against.
    tweens.moveBy(parent, {0, 1, 0}, 0.25f).delay(1);  // after the two above
    frames(2);
    expectNear(a.position(), {12, 4, 0});
    expectNear(a.localPosition(), {1, 2, 0});
    EXPECT_EQ(b.localPosition(), Vec3(1, 2, 0));
    // Twelve frames in total are 1.5 s, past the 1.25 s that the delay and the move need together.
    frames(10);
    expectNear(parent.position(), {10, 1, 0});
}

// Even with no duration the work is left to the next step, so the caller can still chain settings
// such as onComplete before anything happens.
TEST_F(TweenTest, ZeroDurationLandsOnTheNextFrameAndCompletes) {
    auto& o = object();
    int completions = 0;
    tweens.scaleTo(o, 3.0f, 0).onComplete([&] { ++completions; });
    EXPECT_EQ(o.localScale(), Vec3::one());  // nothing happens before the frame
    frames(1);
    EXPECT_EQ(o.localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NegativeDurationIsTreatedAsZero) {
    auto& o = object();
    int completions = 0;
    tweens.moveLocalTo(o, {1, 1, 1}, -2).onComplete([&] { ++completions; });
    frames(1);
    EXPECT_EQ(o.localPosition(), Vec3(1, 1, 1));
    EXPECT_EQ(completions, 1);
}

// The start value is not captured when the tween is created. Anything that moves the object during
// the delay becomes the new starting point, which avoids a jump back when the movement begins.
TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    auto& o = object();
    tweens.moveLocalTo(o, {10, 0, 0}, 0.5f).ease(Ease::Linear).delay(0.5f);
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3());
    o.setLocalPosition({6, 0, 0});  // moved by someone else while waiting
    frames(2);                       // delay over at the end of this
    EXPECT_EQ(o.localPosition(), Vec3(6, 0, 0));
    frames(2);
    EXPECT_FLOAT_EQ(o.localPosition().x, 8);  // half way from 6, not from 0
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, FromJumpsAtOnceAndAValueOfTheWrongKindIsIgnored) {
    auto& o = object();
    o.setLocalScale({5, 5, 5});
    // Unlike a start value read later, from() writes to the object inside the call, before any
    // frame. The colour passed second doesn't fit a scale tween, so it must leave the first value
    // in force.
    tweens.scaleTo(o, 1.0f, 0.5f).ease(Ease::Linear).from(Vec3{0.5f, 0.5f, 0.5f}).from(Color{1, 0, 0, 1});
    EXPECT_EQ(o.localScale(), Vec3(0.5f, 0.5f, 0.5f));
    // Half way from 0.5 to 1 is 0.75, which confirms that the tween also starts from the given
    // value and not from the old scale of 5.
    frames(2);
    EXPECT_FLOAT_EQ(o.localScale().x, 0.75f);
    frames(2);
    EXPECT_EQ(o.localScale(), Vec3::one());
}

TEST_F(TweenTest, YoyoLoopsComeBackToTheStart) {
    auto& o = object();
    o.setLocalPosition({1, 1, 0});
    int completions = 0;
    // Each direction counts as one loop, so two loops are one trip out and one back, 1 s or eight
    // frames together.
    tweens.moveLocalTo(o, {5, 1, 0}, 0.5f).ease(Ease::Linear).loops(2, LoopType::Yoyo).onComplete([&] {
        ++completions;
    });
    frames(4);
    EXPECT_EQ(o.localPosition(), Vec3(5, 1, 0));
    // One frame is a quarter of the way back: 5 - 4 * 0.25 = 4.
    frames(1);
    EXPECT_FLOAT_EQ(o.localPosition().x, 4);  // on the way back
    frames(3);
    EXPECT_EQ(o.localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(completions, 1);
    frames(4);
    EXPECT_EQ(o.localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RestartLoopsBeginAgainAndEndOnTheEnd) {
    auto& o = object();
    int completions = 0;
    tweens.moveLocalTo(o, {4, 0, 0}, 0.5f).ease(Ease::Linear).loops(3).onComplete([&] { ++completions; });
    // Five frames are 0.625 s, which is one cycle of 0.5 s and 0.125 s of the next, so x is 4 *
    // 0.25 = 1.
    frames(5);
    EXPECT_FLOAT_EQ(o.localPosition().x, 1);  // a quarter into the second cycle
    // Twelve frames in total end exactly on the boundary after the third cycle. The last cycle
    // must rest on its end value there and not wrap round to the start.
    frames(7);
    EXPECT_EQ(o.localPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndSurviveLongFrames) {
    auto& o = object();
    bool completed = false;
    TweenHandle h = tweens.moveLocalTo(o, {2, 0, 0}, 0.5f)
                        .ease(Ease::Linear)
                        .loops(engine::kLoopForever, LoopType::Yoyo)
                        .onComplete([&] { completed = true; });
    // This is 50 s or 100 cycles, an even number, so the object is back at 0 and about to move
    // forward.
    frames(400);
    // 100.375 s are 200.75 cycles. The 200 whole ones cancel out in pairs, and the rest puts x at
    // 2 * 0.75 = 1.5.
    frames(1, 100.375f);  // hundreds of cycles in one frame, ending 3/4 into a forward one
    EXPECT_TRUE(h.isActive());
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(o.localPosition().x, 1.5f);
    // Another 0.25 s is half a cycle: 0.75 + 0.5 runs 0.25 into the backward one, so x is 2 - 2 *
    // 0.25 = 1.5 again.
    frames(2);  // turned round: 1/4 into a backward cycle
    EXPECT_FLOAT_EQ(o.localPosition().x, 1.5f);
}

// An id can be shared by tweens of different objects and kinds, and a kill by id ends them all and
// returns how many. A numeric id and a text id with the same digits are different ids.
TEST_F(TweenTest, KillByIdEndsWithoutCallbackAndLeavesOtherIds) {
    auto& o = object();
    std::vector<std::string> done;
    auto& a = object("A");
    auto& b = object("B");
    auto& c = object("C");
    tweens.moveLocalTo(a, {4, 0, 0}, 1).ease(Ease::Linear).id("walk").onComplete([&] { done.push_back("a"); });
    tweens.scaleTo(o, 2.0f, 1).id("walk").onComplete([&] { done.push_back("o"); });
    tweens.moveLocalTo(b, {4, 0, 0}, 1).id(7).onComplete([&] { done.push_back("b"); });
    tweens.moveLocalTo(c, {4, 0, 0}, 1).id("7").onComplete([&] { done.push_back("c"); });
    frames(2);
    EXPECT_TRUE(tweens.isTweening("walk"));
    EXPECT_EQ(tweens.kill("walk"), 2);
    EXPECT_FALSE(tweens.isTweening("walk"));
    EXPECT_EQ(tweens.kill(7), 1);  // the number, not the text "7"
    // The tween on c is still playing here, so the 0 means that a default-made id does not match
    // it.
    EXPECT_EQ(tweens.kill(engine::TweenId{}), 0);
    EXPECT_FLOAT_EQ(a.localPosition().x, 1);  // stays where it was
    // Long enough for every tween to finish had it lived, so the single "c" shows that the killed
    // ones never called back.
    frames(20);
    EXPECT_FLOAT_EQ(a.localPosition().x, 1);
    EXPECT_EQ(done, std::vector<std::string>{"c"});
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsOnce) {
    auto& o = object();
    int completions = 0;
    Vec3 seen;
    tweens.moveLocalTo(o, {3, 0, 0}, 1).delay(1).id(1).onComplete([&] {
        ++completions;
        seen = o.localPosition();
    });
    frames(1);  // still in its delay
    // The kill skips what is left of the delay as well as the move itself. The second kill further
    // down returns 0 because the tween has already ended, which keeps the completion count at 1.
    EXPECT_EQ(tweens.kill(1, true), 1);
    EXPECT_EQ(o.localPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(seen, Vec3(3, 0, 0));
    EXPECT_EQ(tweens.kill(1, true), 0);
    frames(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillWithCompleteOfAnEvenYoyoEndsAtTheStart) {
    auto& o = object();
    // Four yoyo cycles go out, back, out and back, so completing means landing on the start.
    // Jumping to the target of the move would give x = 3.
    tweens.moveLocalTo(o, {3, 0, 0}, 1).loops(4, LoopType::Yoyo).id("y");
    frames(3);
    tweens.kill("y", true);
    EXPECT_EQ(o.localPosition(), Vec3());
}

// Three tweens exist and two belong to o: the move, and the fade whose target is a component on o.
// They are killed before their first frame, so position and alpha keep their initial values.
TEST_F(TweenTest, KillAllEndsTheTweensOfOneObjectAndItsComponents) {
    auto& o = object("O");
    auto& other = object("Other");
    auto& tint = o.addComponent<Tinted>();
    int completions = 0;
    tweens.moveLocalTo(o, {1, 0, 0}, 1);
    tweens.fadeTo(tint, 0, 1);
    tweens.moveLocalTo(other, {1, 0, 0}, 0.25f).onComplete([&] { ++completions; });
    EXPECT_EQ(tweens.killAll(o), 2);
    frames(4);
    EXPECT_EQ(o.localPosition(), Vec3());
    EXPECT_EQ(tint.color().a, 1);
    EXPECT_EQ(other.localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotateToTakesTheShortWayToTheEulerAngles) {
    auto& o = object();
    o.setLocalEulerAngles({0, 0, 350});
    tweens.rotateTo(o, {0, 0, 30}, 0.5f).ease(Ease::Linear);
    // The short way from 350 to 30 is 40 degrees, so half of it gives 370, which is 10. Averaging
    // the plain numbers would give 190.
    frames(2);
    EXPECT_NEAR(o.localEulerAngles().z, 10, 1e-3f);  // through 0, not back through 180
    frames(2);
    EXPECT_NEAR(o.localEulerAngles().z, 30, 1e-3f);
}

// A turn of 720 degrees ends in the orientation it started from, so blending between the start and
// end rotations would show no movement. The angle itself has to be animated. The checks rotate a
// unit x vector, since angles read back could differ by full turns.
TEST_F(TweenTest, RotateBySpinsBeyondAFullTurn) {
    auto& o = object();
    tweens.rotateBy(o, {0, 0, 720}, 1).ease(Ease::Linear);
    frames(3);  // 3/8 of 720 = 270 degrees
    expectNear(o.localRotation().rotate({1, 0, 0}), {0, -1, 0});
    frames(2);  // 5/8: 450 = 90
    expectNear(o.localRotation().rotate({1, 0, 0}), {0, 1, 0});
    frames(3);
    expectNear(o.localRotation().rotate({1, 0, 0}), {1, 0, 0});
}

TEST_F(TweenTest, OneAxisMoveLeavesTheOtherAxesFree) {
    auto& o = object();
    tweens.moveLocalAxisTo(o, Axis::Y, 200, 0.5f).ease(Ease::Linear);
    frames(2);
    // The write keeps the y that the tween has reached and changes x and z. The later frames must
    // then write y alone, or these two values would be lost.
    o.setLocalPosition({-5, o.localPosition().y, 7});
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3(-5, 200, 7));
}

TEST_F(TweenTest, ColourAndAlphaOfAColouredComponent) {
    auto& o = object();
    auto& tint = o.addComponent<Tinted>();
    tweens.colorTo(tint, Color{0, 0, 1, 0.5f}, 0.5f);
    frames(4);
    EXPECT_EQ(tint.color(), (Color{0, 0, 1, 0.5f}));

    tweens.fadeTo(tint, 0, 0.5f).ease(Ease::Linear);
    // Half of the fade from 0.5 to 0 leaves alpha at 0.25, which the recolouring below passes
    // through unchanged. The fade must read the current colour on each step and replace just its
    // alpha.
    frames(2);
    tint.setColor(Color{1, 0, 0, tint.color().a});  // recoloured mid-fade: the fade keeps it
    frames(2);
    EXPECT_EQ(tint.color(), (Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, ColourTweenOfAComponentWithoutColourIsInactive) {
    auto& o = object();
    auto& plain = o.addComponent<Plain>();
    // Plain is a component but not a Colored one, so no tween is made, and the chained calls on
    // the inactive handle must do nothing.
    TweenHandle h = tweens.colorTo(plain, Color{0, 0, 0, 1}, 1).ease(Ease::OutBack).onComplete([] { FAIL(); });
    EXPECT_FALSE(h.isActive());
    EXPECT_FALSE(tweens.fadeTo(plain, 0, 1).isActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
    // Longer than the 1 s asked for, so a tween registered by mistake would reach its callback and
    // fail the test.
    frames(10);
}

TEST_F(TweenTest, FloatToDrivesAnyValueAndNeedsBothAccessors) {
    auto& o = object();
    float volume = 0;
    int updates = 0;
    // The accessors hold volume by reference, so it must outlive the tween. The object o is the
    // tween's target, though its own state is not what changes.
    tweens.floatTo(o, [&] { return volume; }, [&](float v) { volume = v; }, 1, 0.5f)
        .ease(Ease::Linear)
        .onUpdate([&] { ++updates; });
    frames(1);
    EXPECT_FLOAT_EQ(volume, 0.25f);
    // Six frames have passed but the tween lasted four, so onUpdate ran once per played frame, the
    // last included, and not afterwards.
    frames(5);
    EXPECT_EQ(volume, 1);
    EXPECT_EQ(updates, 4);
    // Without a getter there is no start value to read, so the call is refused with an inactive
    // handle.
    EXPECT_FALSE(tweens.floatTo(o, nullptr, [&](float v) { volume = v; }, 1, 1).isActive());
}

TEST_F(TweenTest, DelayCallsBackAfterItsTime) {
    auto& o = object();
    int calls = 0;
    tweens.delay(o, 0.5f, [&] { ++calls; });
    // Three frames are 0.375 s, just short of the delay. The fourth reaches 0.5 s exactly, and the
    // callback must fire on that frame and not one later.
    frames(3);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(4);
    EXPECT_EQ(calls, 1);
}

// The child is inactive through its parent, not by its own flag. Tweens are stepped by the system
// and not by the object, so the move still finishes and reports completion.
TEST_F(TweenTest, ATweenOfAnInactiveObjectKeepsRunning) {
    auto& parent = object("Parent");
    auto& o = world.createObject("Child", &parent);
    parent.setActive(false);
    int completions = 0;
    tweens.moveLocalTo(o, {2, 0, 0}, 0.25f).onComplete([&] { ++completions; });
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(completions, 1);
}

}  // namespace
