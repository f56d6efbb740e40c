/*
 * Paints the stage buttons' pictures pixel by pixel into RGBA buffers. Paint runs a shading
 * function over the square, and InTile supplies the alpha that cuts out the rounded shape. Each
 * public function paints its picture on the first call and hands out the same shared image
 * afterwards.
 */
#include "games/yxmp/level_art.h"

#include "shell/ui/theme.h"

#include <algorithm>
#include <cmath>

namespace yxmp {

namespace detail_level_art {

constexpr int kSide = 112;

// Inside a rounded square of the picture's size (corner radius r), with a
// one-pixel soft edge.
float InTile(float x, float y, float r) {
    // With r = 22 the inner square reaches 32 from the centre, and dx and dy measure how far a
    // point lies beyond it. At 54 from the centre along one axis the result is 22.5 − 22 = 0.5, so
    // the tile's edge runs two pixels inside the picture.
    const float half = kSide / 2.0f;
    const float dx = std::max(std::abs(x - half) - (half - 2 - r), 0.0f);
    const float dy = std::max(std::abs(y - half) - (half - 2 - r), 0.0f);
    return std::clamp(r + 0.5f - std::hypot(dx, dy), 0.0f, 1.0f);
}

bool InRect(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }

template <class Shade>
std::shared_ptr<const engine::ImageData> Paint(Shade shade) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The added half samples each pixel at its centre, which keeps the shape symmetric.
            const engine::Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            auto* px = &rgba[(static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)) * 4];
            for (int i = 0; i < 4; ++i) {
                const float v = i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
                px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            }
        }
    return engine::ImageData::make(kSide, kSide, std::move(rgba));
}

std::shared_ptr<const engine::ImageData> Tile(engine::Color colour) {
    return Paint([colour](float x, float y) {
        engine::Color c = colour;
        c.a = InTile(x, y, 22);
        return c;
    });
}

}  // namespace detail_level_art

std::shared_ptr<const engine::ImageData> PassedStageImage() {
    static const auto image = detail_level_art::Tile(engine::Color::rgb(0x3BA55C));
    return image;
}

std::shared_ptr<const engine::ImageData> NextStageImage() {
    static const auto image = detail_level_art::Tile(engine::Color::rgb(0x3D7DD8));
    return image;
}

std::shared_ptr<const engine::ImageData> LockedStageImage() {
    using namespace detail_level_art;
    static const auto image = Paint([](float x, float y) {
        engine::Color c = theme::surfaceAlt;
        c.a = InTile(x, y, 22);
        const float half = kSide / 2.0f;
        // A padlock: a body and a shackle (the upper half of a ring).
        const bool body = InRect(x, y, half - 22, 54, half + 22, 84);
        // Distance from a circle of radius 14 around the middle of the body's top edge; below 5 it
        // gives a band from radius 9 to 19.
        const float ring = std::abs(std::hypot(x - half, y - 54) - 14);
        // Only the colour changes here; the tile's alpha is carried over.
        if (body || (y <= 54 && ring < 5)) c = {theme::inkMuted.r, theme::inkMuted.g, theme::inkMuted.b, c.a};
        return c;
    });
    return image;
}

}  // namespace yxmp
