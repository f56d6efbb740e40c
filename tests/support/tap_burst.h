#pragma once
// Taps faster than the frames: TapBurst queues a whole tap (move, down, up)
// on the centre of each object in turn, `perFrame` taps to a frame, then
// steps one frame more, so a test sees whether a game counts every tap of
// a quick burst.
#include "tests/support/test_app.h"

#include <vector>

namespace testing_support {

// Fails the test (and stops) for an object that is not on screen.
void TapBurst(TestApp& app, const std::vector<const engine::GameObject*>& targets, int perFrame);

}  // namespace testing_support
