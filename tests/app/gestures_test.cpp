// Gestures made one frame at a time: their shape frame by frame, the points
// a stroke passes, and that a very long one costs nothing up front.
#include "app/gestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using engine::Vec2;
using Kind = InputEvent::Kind;

// One letter an event (m move, d down, u up), frames split by '|'.
std::string gestureShape(Gesture g, std::vector<Vec2>* moves = nullptr) {
    std::string out;
    for (bool first = true; !g.done(); first = false) {
        if (!first) out += '|';
        for (const InputEvent& e : g.next()) {
            out += e.kind == Kind::PointerMove ? 'm' : e.kind == Kind::PointerDown ? 'd' : e.kind == Kind::PointerUp ? 'u' : '?';
            if (moves && e.kind == Kind::PointerMove) moves->push_back(e.pos);
        }
    }
    return out;
}

TEST(GesturesTest, FrameByFrameShapes) {
    EXPECT_EQ(gestureShape(Gesture::Path({{5, 5}}, 0)), "md|u|");                      // a tap
    EXPECT_EQ(gestureShape(DragGesture({0, 0}, {30, 0}, 3)), "md|m|m|m|u|");
    EXPECT_EQ(gestureShape(DragGesture({0, 0}, {30, 0}, 0)), "md|m|m|u|");             // at least two moves
    EXPECT_EQ(gestureShape(DragGesture({7, 7}, {7, 7}, 2)), "md|||u|");               // no movement, no moves
    InputEvent key;
    key.kind = Kind::Key;
    EXPECT_EQ(gestureShape(Gesture::Once({key, key})), "??");
}

TEST(GesturesTest, AStrokePassesEveryPointInOrderAndEndsOnTheLast) {
    // Few frames for many corners: each frame may pass several points.
    const std::vector<Vec2> points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 100}, {0, 50}};
    for (long steps : {2L, 3L, 7L, 40L}) {
        std::vector<Vec2> moves;
        gestureShape(StrokeGesture(points, steps), &moves);
        const std::vector<Vec2> passed = {{100, 0}, {100, 100}, {0, 100}, {0, 50}};  // the repeated point once
        std::size_t next = 0;
        for (Vec2 m : moves)
            if (next < passed.size() && m == passed[next]) ++next;
        EXPECT_EQ(next, passed.size()) << steps << " steps";
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.back(), points.back()) << steps << " steps";
        for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_FALSE(moves[i] == moves[i - 1]);
    }
}

TEST(GesturesTest, ALongGestureIsMadeAsItIsPlayed) {
    // A trillion frames of movement: made in advance it could not fit in memory.
    Gesture g = DragGesture({0, 0}, {1000, 0}, 1'000'000'000'000L);
    ASSERT_EQ(g.next().size(), 2u);  // move and press
    std::vector<InputEvent> first = g.next();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GT(first[0].pos.x, 0);
    EXPECT_LT(first[0].pos.x, 1e-6f);
    EXPECT_FALSE(g.done());
}

}  // namespace
