/*
 * Paints a frame into a new surface with a temporary software renderer, and optionally saves it as
 * PNG. Surface, renderer and painter are built in that order and torn down in reverse, as each
 * uses the one before.
 */
#include "engine/backends/offscreen_render.h"

#include "engine/backends/image_codec.h"
#include "engine/backends/sdl_painter.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {

SurfacePtr renderOffscreen(const DrawList& frame, Vec2 size, FontService& fonts) {
    // Rounding comes before the check, so a width of 449.6 becomes 450 while 0.4 becomes 0 and is
    // refused.
    int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    if (w <= 0 || h <= 0) {
        log().error("offscreen render: surface size {}x{} is not positive", w, h);
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log().error("offscreen render: cannot make a {}x{} surface: {}", w, h, SDL_GetError());
        return nullptr;
    }
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        log().error("offscreen render: cannot make a software renderer: {}", SDL_GetError());
        return nullptr;
    }
    {
        SdlPainter painter(renderer.get(), fonts);
        painter.paint(frame);
        SDL_RenderFlush(renderer.get());  // the software renderer queues commands until then
    }
    // The painter has left its scope by now, and the renderer goes while the surface it draws into
    // is still held here.
    renderer.reset();
    return surface;
}

bool writeScreenshot(const DrawList& frame, Vec2 size, FontService& fonts, const std::filesystem::path& png) {
    SurfacePtr surface = renderOffscreen(frame, size, fonts);
    if (!surface) return false;
    if (!writePngSurface(surface.get(), png)) {
        log().error("screenshot: cannot write {}: {}", png.string(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
