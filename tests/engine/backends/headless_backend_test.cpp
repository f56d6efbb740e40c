/*
 * Exercises the backend that runs without a window. Injected events wait until pollEvents hands
 * them all over in order and leaves none behind, and a resize arrives by the same route. In the
 * other direction, present stores a frame that lastFrame returns until the next present replaces
 * it.
 */
#include "engine/backends/headless_backend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Sets only the kind and position; the other fields keep their defaults.
InputEvent pointer(InputEvent::Kind kind, float x, float y) {
    InputEvent e;
    e.kind = kind;
    e.pos = {x, y};
    return e;
}

TEST(HeadlessBackend, InjectedEventsComeBackInOrderOnce) {
    HeadlessBackend backend;
    InputEvent key;
    key.kind = InputEvent::Kind::Key;
    key.key = "Escape";
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "翻页";
    backend.inject(pointer(InputEvent::Kind::PointerDown, 10, 20));
    backend.inject(pointer(InputEvent::Kind::PointerMove, 15, 25));
    backend.inject(pointer(InputEvent::Kind::PointerUp, 15, 25));
    backend.inject(key);
    backend.inject(typed);

    auto events = backend.pollEvents();
    // ASSERT stops the test here if events are lost, before events[4] would read past the end.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].pos, (Vec2{10, 20}));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(events[3].key, "Escape");
    EXPECT_EQ(events[4].text, "翻页");
    EXPECT_TRUE(backend.pollEvents().empty());

    backend.inject(pointer(InputEvent::Kind::PointerDown, 1, 1));
    EXPECT_EQ(backend.pollEvents().size(), 1u);
}

TEST(HeadlessBackend, ResizeChangesTheSurfaceAndReportsIt) {
    HeadlessBackend backend({450, 800});
    EXPECT_EQ(backend.surfaceSize(), (Vec2{450, 800}));
    backend.resize({720, 1280});
    EXPECT_EQ(backend.surfaceSize(), (Vec2{720, 1280}));
    // A count of one also shows that construction does not report its initial size as a Resize.
    auto events = backend.pollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Resize);
    EXPECT_EQ(events[0].pos, (Vec2{720, 1280}));
}

TEST(HeadlessBackend, KeepsACopyOfTheLastPresentedFrame) {
    HeadlessBackend backend;
    EXPECT_FALSE(backend.realtime());
    EXPECT_TRUE(backend.lastFrame().commands.empty());

    DrawList frame;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = "开始";
    cmd.source = "Canvas/Start";
    frame.commands.push_back(cmd);
    backend.present(frame);
    frame.commands.clear();  // the caller reuses its list for the next frame

    // If present kept a reference to the caller's list, the clear() above would have emptied this
    // too.
    ASSERT_EQ(backend.lastFrame().commands.size(), 1u);
    EXPECT_EQ(backend.lastFrame().commands[0].source, "Canvas/Start");
    backend.present(frame);
    // An empty frame replaces the stored one and still counts as presented.
    EXPECT_TRUE(backend.lastFrame().commands.empty());
    EXPECT_EQ(backend.presentedFrames(), 2);
}

}  // namespace
}  // namespace engine
