#pragma once
// The engine's view of a platform: a drawing surface, input, a clock that can
// wait, and text measurement. Two implementations: a desktop window (SDL2)
// and a headless one stepped by the caller.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_metrics.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct InputEvent {
    // Expose: the window's pixels were lost (uncovered, restored) and need painting again.
    enum class Kind { PointerDown, PointerUp, PointerMove, Key, Text, Resize, Expose, Quit };
    Kind kind = Kind::PointerMove;
    Vec2 pos;          // pointer position in window pixels (pointer events)
    std::string key;   // Key: SDL key name ("Escape", "Return", "Backspace", "A", ...)
    std::string text;  // Text: UTF-8 text typed
};

class Backend {
public:
    virtual ~Backend() = default;

    // Size of the drawing surface in pixels.
    virtual Vec2 surfaceSize() const = 0;

    // Input gathered since the last call, oldest first.
    virtual std::vector<InputEvent> pollEvents() = 0;

    // Shows a finished frame. The runtime calls it only when the frame differs
    // from the one shown (or the window asked to be painted again).
    virtual void present(const DrawList& frame) = 0;

    // Renders `frame` offscreen with the software renderer and writes a PNG.
    // Returns false (and logs why) when it cannot.
    virtual bool screenshot(const DrawList& frame, const std::filesystem::path& png) = 0;

    virtual TextMetrics& textMetrics() = 0;

    // True for a real window: the frame loop then waits to keep the target rate.
    virtual bool realtime() const = 0;

    // Sleeps until `deadline`, waking for input only to take it (kept for the
    // next pollEvents). Never spins. A backend stepped by its caller returns at once.
    virtual void waitUntil(std::chrono::steady_clock::time_point deadline) = 0;
    // Sleeps until input arrives or `deadline` passes, whichever is first
    // (at once when input is already waiting). A backend stepped by its
    // caller returns at once.
    virtual void waitForInput(std::chrono::steady_clock::time_point deadline) = 0;
};

}  // namespace engine
