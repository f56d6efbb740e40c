#pragma once
// Runtime: drives a World on a Backend. One frame: the backend's input goes
// to the event system, the world steps, the world and the canvases are drawn
// into a draw list, the backend presents it, and the frame ends (deferred
// destruction, scene switch). The frame is presented only when it differs
// from the one on screen, or the window was resized or exposed: a screen
// that does not change costs a world step and a comparison, not a repaint.
// The content area keeps the reference aspect (720 × 1280) and is
// letterboxed in the window.
#include "engine/backends/backend.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/ui/event_system.h"

#include <filesystem>

namespace engine {

class Runtime {
public:
    Runtime(World& world, Backend& backend);

    World& world() { return world_; }
    Backend& backend() { return backend_; }
    EventSystem& events() { return *events_; }

    // The letterboxed content area in window pixels.
    Rect viewport() const;
    // Maps reference-resolution pixels (x right, y down from the top-left
    // corner of the content) to window pixels, and back.
    Vec2 referenceToScreen(Vec2 reference) const;

    // Tags every draw command with its object's path (tests, dumps).
    void setRecordSources(bool on) { recordSources_ = on; }

    void frame(float deltaTime);

    // The frame drawn last (the one on screen: an unchanged frame is not presented again).
    const DrawList& lastFrame() const { return shown_; }
    bool screenshot(const std::filesystem::path& png) { return backend_.screenshot(shown_, png); }

    // Frames given to the backend so far.
    long presentedFrames() const { return presented_; }

    // Whether nothing is scheduled after the last frame: it changed nothing
    // on screen, no component counted time in it, no routine is running, no
    // system is busy (a tween, a transfer, the sound device opening) and no
    // scene waits to load. Until input arrives, another frame would change
    // nothing, so a window's loop may sleep instead of stepping.
    bool idle() const;

private:
    void render();

    World& world_;
    Backend& backend_;
    EventSystem* events_;
    DrawList frame_;          // being drawn
    DrawList shown_;          // on screen
    bool repaint_ = true;     // the window needs painting whatever the frame holds
    bool changed_ = true;     // the last frame was presented
    long presented_ = 0;
    bool recordSources_ = false;
};

}  // namespace engine
