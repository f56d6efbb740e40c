#pragma once
// Paints a DrawList onto any SDL_Renderer: the window's, or a software
// renderer into an offscreen surface for screenshots. One painter per
// renderer; it keeps that renderer's textures (images by ImageData::id,
// text runs by text, size and weight) between frames.
//
// How commands land on pixels:
// - Triangles: per-vertex colour, alpha blended. Consecutive Triangles
//   commands are drawn in one SDL_RenderGeometry call. A trailing incomplete
//   triangle is ignored.
// - Image: stretched into `rect`, multiplied by `color`.
// - Text: the run is drawn at its natural size (no stretching to rect.w).
//   Its left edge is at rect.x; its box, ascent + descent tall, is centred
//   vertically in the line box, so the baseline sits at
//       rect.y + (rect.h - (ascent + descent)) / 2 + ascent
//   (both rounded to whole pixels for crisp glyphs). Layout places a line by
//   giving rect.y and rect.h = the line height.
// - PushClip/PopClip: a stack of clip rects, each intersected with the one
//   below; edges round to the nearest pixel boundary. An empty clip draws
//   nothing. A PopClip with nothing pushed is ignored (logged once); clips
//   left pushed end with the frame.
#include "engine/backends/fonts.h"
#include "engine/backends/text_texture_cache.h"
#include "engine/render/draw_list.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class SdlPainter {
public:
    // `renderer` and `fonts` must outlive the painter.
    SdlPainter(SDL_Renderer* renderer, FontService& fonts);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears with frame.clearColor and draws every command, back to front.
    // With `area` only the pixels inside it are touched (the rest is left
    // as it was); they come out as a whole paint would make them. Does not
    // present.
    void paint(const DrawList& frame, const SDL_Rect* area = nullptr);

    // Image textures kept (for tests: images no longer alive are dropped).
    std::size_t cachedImageCount() const { return images_.size(); }

private:
    struct CachedImage {
        std::weak_ptr<const ImageData> image;
        SDL_Texture* texture = nullptr;
    };

    void addTriangles(const DrawCommand& command);
    // Fills the command as a rectangle when it is one the triangle
    // rasteriser would cover pixel for pixel the same; false otherwise.
    bool fillAsRect(const DrawCommand& command);
    void flushTriangles();
    void drawImage(const DrawCommand& command);
    void drawText(const DrawCommand& command);
    void pushClip(const Rect& rect);
    void popClip();
    void applyClip();
    SDL_Texture* imageTexture(const std::shared_ptr<const ImageData>& image);
    void dropDeadImages();

    SDL_Renderer* renderer_;
    TextTextureCache texts_;
    std::unordered_map<std::uint64_t, CachedImage> images_;
    std::vector<SDL_Vertex> batch_;  // reused every frame
    bool batchOpaque_ = false;       // every vertex in the batch is opaque: drawn without blending
    std::vector<Rect> clips_;        // intersected, innermost last; the painted area first
    std::size_t baseClips_ = 0;      // 1 while painting an area: not the frame's to pop
    bool clipEmpty_ = false;         // the innermost clip covers no pixel
    bool software_ = false;          // SDL's software renderer (see drawImage)
    int outputW_ = 0, outputH_ = 0;
    bool reportedBadPop_ = false;
    bool reportedBadImage_ = false;
    bool reportedGeometryFailure_ = false;
};

}  // namespace engine
