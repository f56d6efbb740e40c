// Sequences: order, placement (append, join, insert, intervals, callbacks),
// loops, ids and completion.
#include "tween_fixture.h"

#include "engine/core/game_object.h"

namespace {

using namespace tween_test;
using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Vec3;

TEST_F(TweenTest, SequenceOfTwoMovesAndACallbackRunsInOrder) {
    auto& o = object();
    Sequence s = tweens.sequence(o);
    s.append(tweens.moveLocalTo(o, {4, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([&] {
         journal.push_back("first at " + std::to_string(o.localPosition().x));
     }))
        .appendCallback([&] { journal.push_back("callback"); })
        .append(tweens.moveLocalTo(o, {4, 8, 0}, 0.5f).ease(Ease::Linear).onComplete([&] {
            journal.push_back("second");
        }))
        .onComplete([&] { journal.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);
    EXPECT_EQ(tweens.activeCount(), 1u);  // the steps belong to the sequence

    // Two frames are 0.25 s, half of the first move, so x is 4 * 0.5 = 2.
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3(2, 0, 0));
    EXPECT_TRUE(journal.empty());
    // Time is now exactly 0.5 s, where the first move ends and the callback sits. Both fire in
    // this frame, in the order they were appended, and the text "4.000000" shows the move had
    // already written its end value.
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"first at 4.000000", "callback"}));
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3(4, 4, 0));  // the second move starts where the first ended
    frames(2);
    EXPECT_EQ(o.localPosition(), Vec3(4, 8, 0));
    // A step's own completion comes before that of the sequence holding it, even when both fall on
    // the same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"first at 4.000000", "callback", "second", "sequence"}));
    EXPECT_FALSE(s.isActive());
    // Extra frames after the end prove that nothing fires a second time.
    frames(4);
    EXPECT_EQ(journal.size(), 4u);
}

// The resulting timeline in seconds: a moves 0 to 0.5 and scales 0 to 0.25, c moves 0.25 to 0.5,
// the callback sits at 0.375, the interval fills 0.5 to 0.75, and b moves 0.75 to 1. Inserted
// steps take an absolute time and here end before 1, so they don't lengthen the sequence.
TEST_F(TweenTest, JoinInsertAndIntervalPlaceSteps) {
    auto& a = object("A");
    auto& b = object("B");
    auto& c = object("C");
    Sequence s = tweens.sequence();
    s.append(tweens.moveLocalTo(a, {1, 0, 0}, 0.5f).ease(Ease::Linear))
        .join(tweens.scaleTo(a, 3.0f, 0.25f).ease(Ease::Linear))  // with the move
        .appendInterval(0.25f)
        .append(tweens.moveLocalTo(b, {2, 0, 0}, 0.25f))  // at 0.75
        .insert(0.25f, tweens.moveLocalTo(c, {5, 0, 0}, 0.25f))
        .insertCallback(0.375f, [&] { journal.push_back("at 0.375"); });
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);

    // At 0.25 s the joined scale is finished while the move beside it is half way. The step for c
    // begins at this very moment, so c has not moved yet.
    frames(2);
    EXPECT_EQ(a.localScale(), Vec3(3, 3, 3));
    EXPECT_FLOAT_EQ(a.localPosition().x, 0.5f);
    EXPECT_EQ(c.localPosition(), Vec3());
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"at 0.375"});
    // This reaches 0.75 s, the exact start of b's move, so b still shows its old position.
    frames(3);
    EXPECT_EQ(c.localPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(b.localPosition(), Vec3());  // still in the interval
    frames(2);
    EXPECT_EQ(b.localPosition(), Vec3(2, 0, 0));
    EXPECT_FALSE(s.isActive());
}

// One round is two scalings of 0.25 s, which makes four frames. The callback at the end of the
// round counts it.
TEST_F(TweenTest, EndlessPulseSequenceRestartsFromItsStartAndDiesById) {
    auto& o = object();
    int completions = 0;
    int rounds = 0;
    Sequence pulse = tweens.sequence(o);
    pulse.append(tweens.scaleTo(o, 1.5f, 0.25f).ease(Ease::Linear))
        .append(tweens.scaleTo(o, 1.0f, 0.25f).ease(Ease::Linear))
        .appendCallback([&] { ++rounds; })
        .loops(engine::kLoopForever)
        .id("pulse")
        .onComplete([&] { ++completions; });
    frames(1);
    EXPECT_FLOAT_EQ(o.localScale().x, 1.25f);
    // With the frame above this makes 41: ten rounds end at frame 40, and the last frame is half
    // way up the first scaling of the eleventh. The scale reads 1.25 again only because each round
    // starts from 1, with no drift.
    frames(4 * 10);  // ten whole rounds
    EXPECT_FLOAT_EQ(o.localScale().x, 1.25f);
    EXPECT_EQ(rounds, 10);
    EXPECT_TRUE(tweens.isTweening("pulse"));
    // The return value counts the sequence as one, not its steps. Without the complete flag, the
    // scale stays where it was and onComplete is not called.
    EXPECT_EQ(tweens.kill("pulse"), 1);
    frames(4);
    EXPECT_FLOAT_EQ(o.localScale().x, 1.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(pulse.isActive());
}

TEST_F(TweenTest, RestartedSequenceShowsItsStartStateAgain) {
    auto& a = object("A");
    auto& b = object("B");
    tweens.sequence()
        .append(tweens.moveLocalTo(a, {1, 0, 0}, 0.25f).ease(Ease::Linear))
        .append(tweens.moveLocalTo(b, {0, 2, 0}, 0.25f).ease(Ease::Linear))
        .loops(2);
    // Four frames play the first round in full, so both objects stand at their ends before the
    // restart.
    frames(4);
    EXPECT_EQ(b.localPosition(), Vec3(0, 2, 0));
    frames(1);  // second round, first step: the later step is back at its start too
    EXPECT_FLOAT_EQ(a.localPosition().x, 0.5f);
    EXPECT_EQ(b.localPosition(), Vec3());
    frames(3);
    EXPECT_EQ(a.localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(b.localPosition(), Vec3(0, 2, 0));
}

// The first round goes (1,0,0), (2,0,0), (2,3,0). The second plays the same path backwards, so the
// last step is undone first and each step has to remember the start value it had on the way out.
TEST_F(TweenTest, YoyoSequenceComesBackToTheStart) {
    auto& o = object();
    o.setLocalPosition({1, 0, 0});
    int completions = 0;
    tweens.sequence()
        .append(tweens.moveLocalTo(o, {2, 0, 0}, 0.25f).ease(Ease::Linear))
        .append(tweens.moveLocalTo(o, {2, 3, 0}, 0.25f).ease(Ease::Linear))
        .loops(2, LoopType::Yoyo)
        .onComplete([&] { ++completions; });
    frames(4);
    EXPECT_EQ(o.localPosition(), Vec3(2, 3, 0));
    // One frame is half of the 0.25 s step, so y has fallen from 3 to 1.5 while x is still 2.
    frames(1);
    EXPECT_FLOAT_EQ(o.localPosition().y, 1.5f);
    // The way back ends on the position set before the sequence was built, and completion is
    // reported once for both rounds.
    frames(3);
    EXPECT_EQ(o.localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequenceKilledWithCompleteRunsTheRestAndItsCompletion) {
    auto& o = object();
    tweens.sequence()
        .append(tweens.moveLocalTo(o, {1, 0, 0}, 1))
        .appendCallback([&] { journal.push_back("middle"); })
        .append(tweens.moveLocalTo(o, {1, 1, 0}, 1).onComplete([&] { journal.push_back("step"); }))
        .id("seq")
        .onComplete([&] { journal.push_back("done"); });
    // Only 0.125 s of the 2 s have passed, so the kill has to finish the first move, run the
    // callback and play the whole second move, in timeline order.
    frames(1);
    tweens.kill("seq", true);
    EXPECT_EQ(o.localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"middle", "step", "done"}));
}

TEST_F(TweenTest, ATweenAlreadyPlayingCannotJoinASequence) {
    auto& o = object();
    auto moving = tweens.moveLocalTo(o, {1, 0, 0}, 0.5f).ease(Ease::Linear);
    // This frame starts the tween on its own, which is what bars it from being appended below.
    frames(1);
    Sequence s = tweens.sequence();
    s.append(moving);
    // The refused step adds no time, so the sequence stays empty.
    EXPECT_FLOAT_EQ(s.duration(), 0);
    frames(3);
    EXPECT_EQ(o.localPosition(), Vec3(1, 0, 0));  // played on by itself
    EXPECT_FALSE(s.isActive());                   // the empty sequence ended
}

// The first frame played closes the sequence to new steps: later appends change neither its
// duration nor its callbacks.
TEST_F(TweenTest, SequenceCannotBeChangedOnceItPlays) {
    auto& o = object();
    Sequence s = tweens.sequence();
    s.append(tweens.moveLocalTo(o, {1, 0, 0}, 0.5f));
    frames(1);
    auto late = tweens.moveLocalTo(o, {0, 5, 0}, 0.25f).ease(Ease::Linear);
    s.append(late).appendCallback([&] { journal.push_back("late"); });
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
    EXPECT_TRUE(late.isActive());  // not taken, so it plays on its own
    // Seven frames in total are 0.875 s, well past the sequence's 0.5 s, so a callback that had
    // been accepted would have fired by now.
    frames(6);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
