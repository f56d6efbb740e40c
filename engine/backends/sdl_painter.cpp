#include "engine/backends/sdl_painter.h"

#include "engine/backends/clipped_image_spans.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// A pixel belongs to a clip when its centre does: round both edges.
SDL_Rect toPixels(const Rect& r) {
    // Both edges are rounded, not the width: x 0.4 with w 1.2 ends at 1.6, giving pixels 0 to 2,
    // where rounding the width alone would give 1. Rectangles that share an edge value therefore
    // share the pixel edge too.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, FontService& fonts) : renderer_(renderer), texts_(renderer, fonts) {
    SDL_RendererInfo info{};
    // If the query fails, the painter takes the accelerated path for images.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlPainter::~SdlPainter() {
    // The map holds raw texture pointers, so they are freed by hand here; texts_ frees its own.
    for (auto& [id, cached] : images_) SDL_DestroyTexture(cached.texture);
}

void SdlPainter::paint(const DrawList& frame, const SDL_Rect* area) {
    dropDeadImages();
    // On failure the size becomes 0x0, which leaves unclipped images on the software path no
    // visible area.
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0) outputW_ = outputH_ = 0;
    clips_.clear();
    // The area becomes the bottom of the stack, so each clip the frame pushes is intersected with
    // it.
    if (area) clips_.push_back(Rect{static_cast<float>(area->x), static_cast<float>(area->y),
                                    static_cast<float>(area->w), static_cast<float>(area->h)});
    baseClips_ = clips_.size();
    applyClip();
    SDL_Color clear = toSdl(frame.clearColor);
    // Without blending, the clear colour's alpha is written as it is instead of mixing with the
    // pixels of the previous frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    if (area) SDL_RenderFillRect(renderer_, area);  // a clear ignores the clip
    else SDL_RenderClear(renderer_);
    // Untextured geometry blends with the renderer's draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& command : frame.commands) {
        // Batched triangles must reach the renderer before a later image or text covers them, and
        // before a push or pop changes the clip they were added under.
        if (command.kind != DrawCommand::Kind::Triangles) flushTriangles();
        // Push and pop still run while the clip is empty, otherwise the stack would lose its
        // balance and later commands would get the wrong clip.
        bool clippedAway = clipEmpty_;
        switch (command.kind) {
            case DrawCommand::Kind::Triangles:
                if (!clippedAway) addTriangles(command);
                break;
            case DrawCommand::Kind::Image:
                if (!clippedAway) drawImage(command);
                break;
            case DrawCommand::Kind::Text:
                if (!clippedAway) drawText(command);
                break;
            case DrawCommand::Kind::PushClip:
                pushClip(command.rect);
                break;
            case DrawCommand::Kind::PopClip:
                popClip();
                break;
        }
    }
    // Triangles at the end of the frame have no later command to flush them, and they need the
    // clip that is still set.
    flushTriangles();
    // Clips left over from the frame are dropped and the renderer is handed back unclipped.
    clips_.clear();
    baseClips_ = 0;
    applyClip();
}

// Two triangles covering an axis-aligned rectangle on whole pixels, in one
// opaque colour (backgrounds, panels, bars): SDL's software renderer fills
// it as a rectangle many times faster than it rasterises the triangles, and
// sets exactly the same pixels to exactly the same colour.
bool SdlPainter::fillAsRect(const DrawCommand& command) {
    const auto& v = command.vertices;
    if (v.size() != 6) return false;
    SDL_Color color = toSdl(v[0].color);
    if (color.a != 255) return false;
    float x0 = v[0].pos.x, x1 = x0, y0 = v[0].pos.y, y1 = y0;
    for (const Vertex& p : v) {
        SDL_Color c = toSdl(p.color);
        if (c.r != color.r || c.g != color.g || c.b != color.b || c.a != color.a) return false;
        x0 = std::min(x0, p.pos.x), x1 = std::max(x1, p.pos.x);
        y0 = std::min(y0, p.pos.y), y1 = std::max(y1, p.pos.y);
    }
    for (float edge : {x0, x1, y0, y1})
        if (edge != std::floor(edge) || std::fabs(edge) > (1 << 20)) return false;
    if (x1 <= x0 || y1 <= y0) return false;
    // Every vertex on a corner, and each triangle half the rectangle: the two cover it once.
    // The corner a triangle leaves out tells which half it covers: the two
    // must leave out opposite corners.
    double half = (static_cast<double>(x1) - x0) * (static_cast<double>(y1) - y0) / 2;
    int missing[2] = {};
    for (int t = 0; t < 2; ++t) {
        const Vertex* p = &v[3 * t];
        int used = 0;
        for (int i = 0; i < 3; ++i) {
            if ((p[i].pos.x != x0 && p[i].pos.x != x1) || (p[i].pos.y != y0 && p[i].pos.y != y1)) return false;
            used |= 1 << ((p[i].pos.x == x1 ? 1 : 0) + (p[i].pos.y == y1 ? 2 : 0));
        }
        double area = std::fabs((static_cast<double>(p[1].pos.x) - p[0].pos.x) * (p[2].pos.y - p[0].pos.y) -
                                (static_cast<double>(p[2].pos.x) - p[0].pos.x) * (p[1].pos.y - p[0].pos.y)) / 2;
        if (area != half) return false;
        missing[t] = ~used & 15;
    }
    // Corners 0..3 are (x0,y0), (x1,y0), (x0,y1), (x1,y1): opposite ones are 0/3 and 1/2.
    if (!((missing[0] == 1 && missing[1] == 8) || (missing[0] == 8 && missing[1] == 1) ||
          (missing[0] == 2 && missing[1] == 4) || (missing[0] == 4 && missing[1] == 2)))
        return false;
    flushTriangles();
    SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // Opaque: blending would give the same pixels, one at a time.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlPainter::addTriangles(const DrawCommand& command) {
    if (fillAsRect(command)) return;
    std::size_t usable = command.vertices.size() - command.vertices.size() % 3;
    // The software renderer blends every pixel of a blended triangle, even an
    // opaque one; opaque triangles drawn without blending get the same pixels
    // much faster. A batch holds one kind, so the order of drawing stays.
    bool opaque = software_ && std::all_of(command.vertices.begin(), command.vertices.begin() + usable,
                                           [](const Vertex& v) { return toSdl(v.color).a == 255; });
    if (!batch_.empty() && opaque != batchOpaque_) flushTriangles();
    batchOpaque_ = opaque;
    for (std::size_t i = 0; i < usable; ++i) {
        const Vertex& v = command.vertices[i];
        batch_.push_back(SDL_Vertex{SDL_FPoint{v.pos.x, v.pos.y}, toSdl(v.color), SDL_FPoint{0, 0}});
    }
}

void SdlPainter::flushTriangles() {
    if (batch_.empty()) return;
    if (batchOpaque_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0) != 0 &&
        !reportedGeometryFailure_) {
        reportedGeometryFailure_ = true;
        log().warn("painter: cannot draw triangles: {}", SDL_GetError());
    }
    if (batchOpaque_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    batch_.clear();
}

// Returns the cached texture or builds one from the pixels. Failures give null and are not cached,
// so the next draw of that image tries again, while the log gets one warning for the painter's
// lifetime.
SDL_Texture* SdlPainter::imageTexture(const std::shared_ptr<const ImageData>& image) {
    if (auto it = images_.find(image->id); it != images_.end()) return it->second.texture;
    // Negative sizes count as 0 here, since converting them to size_t would give a huge number. A
    // 2x3 image needs 2 * 3 * 4 = 24 bytes.
    std::size_t needed = static_cast<std::size_t>(std::max(image->width, 0)) * std::max(image->height, 0) * 4;
    if (image->width <= 0 || image->height <= 0 || image->rgba.size() < needed) {
        if (!reportedBadImage_) {
            reportedBadImage_ = true;
            log().warn("painter: image {} is {}x{} with {} bytes of pixels; not drawn", image->id, image->width,
                       image->height, image->rgba.size());
        }
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, image->rgba.data(), image->width * 4) != 0) {
        if (!reportedBadImage_) {
            reportedBadImage_ = true;
            log().warn("painter: cannot make a texture for a {}x{} image: {}", image->width, image->height,
                       SDL_GetError());
        }
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The cache keeps a weak reference, so it doesn't hold the pixel data alive; dropDeadImages
    // uses its expiry to find textures to free.
    images_.emplace(image->id, CachedImage{image, texture});
    return texture;
}

void SdlPainter::dropDeadImages() {
    std::erase_if(images_, [](auto& entry) {
        if (!entry.second.image.expired()) return false;
        // The texture has to go before its entry is erased, as the entry holds the pointer to it.
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlPainter::drawImage(const DrawCommand& command) {
    const Rect& r = command.rect;
    if (!command.image || r.w <= 0 || r.h <= 0) return;
    SDL_Texture* texture = imageTexture(command.image);
    if (!texture) return;
    SDL_Color tint = toSdl(command.color);
    // The modulation stays on the texture, which other commands may share with another tint, so it
    // is set again for each draw.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);

    if (!software_) {
        SDL_FRect dst{r.x, r.y, r.w, r.h};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // The software renderer's own clipping loses thin parts of stretched
    // images: draw exactly the visible pixels, unclipped (see
    // clipped_image_spans.h). Images wholly inside take the same path, since
    // its pixel edges differ from SDL's by one here and there: a window
    // repainting only a changed area cutting a picture would show a seam.
    SDL_Rect visible = clips_.empty() ? SDL_Rect{0, 0, outputW_, outputH_} : toPixels(clips_.back());
    // Each axis is cut into spans separately, and the loops below copy every pairing: 2 spans
    // across and 3 down make 6 copies.
    ImageSpans xs = visibleImageSpans(r.x, r.x + r.w, visible.x, visible.x + visible.w, command.image->width);
    ImageSpans ys = visibleImageSpans(r.y, r.y + r.h, visible.y, visible.y + visible.h, command.image->height);
    if (xs.count == 0 || ys.count == 0) return;
    // The spans are already limited to the visible area, so SDL's clip is lifted for the copies
    // and put back by applyClip afterwards.
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (int i = 0; i < ys.count; ++i) {
        for (int j = 0; j < xs.count; ++j) {
            const ImageSpan& x = xs.spans[j];
            const ImageSpan& y = ys.spans[i];
            SDL_Rect src{x.src0, y.src0, x.src1 - x.src0, y.src1 - y.src0};
            SDL_Rect dst{x.dst0, y.dst0, x.dst1 - x.dst0, y.dst1 - y.dst0};
            SDL_RenderCopy(renderer_, texture, &src, &dst);
        }
    }
    applyClip();
}

void SdlPainter::drawText(const DrawCommand& command) {
    if (command.text.empty() || command.color.a <= 0) return;
    // The reference points into the cache, where a later get may evict the entry, so it is used up
    // before another run is asked for.
    const TextTexture& run = texts_.get(command.text, command.pixelSize, command.bold);
    if (!run.texture) return;
    SDL_Color tint = toSdl(command.color);
    SDL_SetTextureColorMod(run.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(run.texture, tint.a);
    // A run 21 pixels tall in a line box at y 10 with height 30 starts at 10 + 4.5 = 14.5, which
    // rounds to 15.
    SDL_Rect dst{static_cast<int>(std::lround(command.rect.x)),
                 static_cast<int>(std::lround(command.rect.y + (command.rect.h - run.height) / 2.0f)), run.width,
                 run.height};
    SDL_RenderCopy(renderer_, run.texture, nullptr, &dst);
}

// Storing the intersection means the top entry alone describes the visible area, and a pop
// restores the outer clip without recomputing it.
void SdlPainter::pushClip(const Rect& rect) {
    Rect r{rect.x, rect.y, std::max(0.0f, rect.w), std::max(0.0f, rect.h)};
    clips_.push_back(clips_.empty() ? r : clips_.back().intersect(r));
    applyClip();
}

void SdlPainter::popClip() {
    // The painted area sits below baseClips_, so a surplus pop cannot remove it and let drawing
    // spill outside.
    if (clips_.size() <= baseClips_) {
        if (!reportedBadPop_) {
            reportedBadPop_ = true;
            log().warn("painter: a frame pops a clip it never pushed; ignored");
        }
        return;
    }
    clips_.pop_back();
    applyClip();
}

// Must run after every change to the stack, as it sets both SDL's clip and clipEmpty_. A clip from
// 4.0 to 4.3 rounds to 4 and 4, so it counts as empty; SDL then keeps its former clip, and callers
// have to check the flag.
void SdlPainter::applyClip() {
    clipEmpty_ = false;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect pixels = toPixels(clips_.back());
    // An empty clip is handled by not drawing at all: SDL may read a zero
    // size as "no clipping".
    clipEmpty_ = pixels.w <= 0 || pixels.h <= 0;
    if (!clipEmpty_) SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace engine
