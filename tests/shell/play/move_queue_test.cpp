// MoveQueue: moves play in order, one at a time; a move over at once lets
// the next play straight away, also one that reports its end from inside
// itself; Clear forgets what waits.
#include "shell/play/move_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace move_queue_test {

TEST(MoveQueueTest, MovesPlayInOrderEachAfterThePreviousEnds) {
    play::MoveQueue queue;
    std::string played;
    const auto animated = [&](char name) {
        return [&, name] {
            played += name;
            return true;
        };
    };
    queue.Add(animated('a'));
    queue.Add(animated('b'));
    queue.Add([&] {
        played += 'x';  // refused when its turn comes: over at once
        return false;
    });
    queue.Add(animated('c'));
    EXPECT_EQ(played, "a");
    EXPECT_TRUE(queue.playing());
    EXPECT_EQ(queue.waiting(), 3u);
    queue.Finished();
    EXPECT_EQ(played, "ab");
    queue.Finished();
    EXPECT_EQ(played, "abxc") << "the refused move does not hold up the next";
    queue.Finished();
    EXPECT_FALSE(queue.playing());
    queue.Finished();  // a stray end changes nothing
    EXPECT_EQ(played, "abxc");
}

TEST(MoveQueueTest, AMoveEndingInsideItselfAndClearLeaveTheQueueSound) {
    play::MoveQueue queue;
    int played = 0;
    // No animation to wait for: the move reports its end at once and runs on.
    const auto instant = [&] {
        ++played;
        queue.Finished();
        return true;
    };
    queue.Add(instant);
    queue.Add(instant);
    EXPECT_EQ(played, 2);
    EXPECT_FALSE(queue.playing());

    queue.Add([] { return true; });
    queue.Add(instant);
    queue.Clear();
    EXPECT_FALSE(queue.playing());
    EXPECT_EQ(queue.waiting(), 0u);
    queue.Add(instant);
    EXPECT_EQ(played, 3) << "a cleared queue plays the next move at once";
}

}  // namespace move_queue_test
