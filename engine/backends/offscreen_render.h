#pragma once
// Rendering a frame without a window: SDL's software renderer drawing into
// an RGBA surface. Needs no video subsystem, so it works with no display.
// Both backends take their screenshots through it.
#include "engine/backends/fonts.h"
#include "engine/backends/sdl_handles.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <filesystem>

namespace engine {

// The frame painted into a new RGBA32 surface of `size` (rounded to whole
// pixels). Null (logged) when the size is not positive or SDL fails.
SurfacePtr renderOffscreen(const DrawList& frame, Vec2 size, FontService& fonts);

// renderOffscreen, then the surface written as PNG. False (logged) on failure.
bool writeScreenshot(const DrawList& frame, Vec2 size, FontService& fonts, const std::filesystem::path& png);

}  // namespace engine
