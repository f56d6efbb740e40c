#pragma once
// What a new frame changes on screen compared with the one painted before
// it, as one rectangle of whole pixels: the union of the bounds of every
// command that differs, old and new. The window then repaints and uploads
// only that rectangle (a pulsing star, a ticking clock) instead of the
// whole window. A change drawn wholly under a later opaque fan that both
// frames draw alike (a panel's rounded fill) shows nowhere and is left out.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// Whole pixels, clamped to the surface; empty (w or h 0) when the lists are
// equal. A different clear colour, number of commands or clip command
// changes the whole surface.
Rect changedArea(const DrawList& before, const DrawList& after, Vec2 surface);

}  // namespace engine
