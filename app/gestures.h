#pragma once
// Gestures as input, one batch of events a frame: the script runner and the
// test driver both play them.
#include "engine/backends/backend.h"
#include "engine/core/world.h"

#include <string>
#include <vector>

using FrameInput = std::vector<std::vector<engine::InputEvent>>;

// A tap on the centre of the active object at `path`: press, release, and one
// more frame so what the tap did is drawn. Empty with `error` set when the
// path finds nothing, or the object is inactive or not on screen.
FrameInput TapGesture(engine::World& world, const engine::Rect& viewport, const std::string& path,
                      std::string& error);

// A drag between two window points over `steps` frames of movement.
FrameInput DragGesture(engine::Vec2 from, engine::Vec2 to, long steps);
