#pragma once
// Gestures as input, one batch of events a frame: the script runner and the
// test driver both play them. A gesture makes each frame's events when that
// frame comes, so a long one (a drag over a day of frames) costs no memory
// up front.
#include "engine/backends/backend.h"
#include "engine/core/world.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class Gesture {
public:
    // Events sent together before one frame (a key, typed text).
    static Gesture Once(std::vector<engine::InputEvent> events);
    // Press on the first point, then `steps` frames of movement along the
    // line through every point (each point is passed exactly, so a line drawn
    // through cell centres never cuts a corner), release on the last point,
    // and one more frame so what the gesture did is drawn. One point and no
    // steps is a tap.
    static Gesture Path(std::vector<engine::Vec2> points, long steps);

    bool done() const { return frame_ > lastFrame_; }
    // The events of the next frame (none once done).
    std::vector<engine::InputEvent> next();

private:
    Gesture() = default;
    // Appends a move to `at` unless the pointer is there already.
    void moveTo(engine::Vec2 at, std::vector<engine::InputEvent>& out);
    engine::Vec2 pointAt(double distance);

    std::vector<engine::InputEvent> once_;
    std::vector<engine::Vec2> points_;
    std::vector<double> reach_;  // distance along the line at each point
    long steps_ = 0;
    long frame_ = 0, lastFrame_ = -1;
    std::size_t passed_ = 0;   // points reached so far
    std::size_t segment_ = 0;  // the segment the pointer is on
    engine::Vec2 pointer_;
};

// A tap on the centre of the active object at `path`: press, release, and one
// more frame so what the tap did is drawn. nullopt with `error` set when the
// path finds nothing, or the object is inactive or not on screen.
std::optional<Gesture> TapGesture(engine::World& world, const engine::Rect& viewport, const std::string& path,
                                  std::string& error);

// A drag between two window points over `steps` frames of movement (at least 2).
Gesture DragGesture(engine::Vec2 from, engine::Vec2 to, long steps);
// A stroke through window points over `steps` frames of movement (at least 2).
Gesture StrokeGesture(std::vector<engine::Vec2> points, long steps);
