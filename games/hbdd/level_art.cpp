#include "games/hbdd/level_art.h"

#include "shell/ui/theme.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace hbdd {

namespace {

constexpr int kArtSize = 128;

// Signed distance from (x, y) to a rounded rectangle centred at (cx, cy)
// with half sizes (hw, hh) and corner radius r; negative inside.
float roundedBoxDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Paints a picture pixel by pixel: `shade` gives each pixel's colour from
// its centre, alpha already folded in (a one-pixel soft edge from the distances).
std::shared_ptr<const engine::ImageData> paintArt(const std::function<engine::Color(float, float)>& shade) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kArtSize) * kArtSize * 4);
    for (int y = 0; y < kArtSize; ++y)
        for (int x = 0; x < kArtSize; ++x) {
            const engine::Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            auto* px = &rgba[(static_cast<std::size_t>(y) * kArtSize + static_cast<std::size_t>(x)) * 4];
            px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
    return engine::ImageData::make(kArtSize, kArtSize, std::move(rgba));
}

float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

engine::Color over(engine::Color top, float alpha, engine::Color below) {
    return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha),
            top.b * alpha + below.b * (1 - alpha), std::max(below.a, alpha)};
}

float tileDistance(float x, float y) {
    const float half = kArtSize / 2.0f;
    return roundedBoxDistance(x, y, half, half, half - 2, half - 2, 26);
}

}  // namespace

std::shared_ptr<const engine::ImageData> OpenLevelImage() {
    static const auto image = paintArt([](float x, float y) {
        engine::Color c = theme::gameColor(6);
        // A lighter band along the top reads as a raised tile.
        if (y < kArtSize * 0.18f) c = {c.r + 0.08f, c.g + 0.08f, c.b + 0.08f, 1};
        c.a = coverage(tileDistance(x, y));
        return c;
    });
    return image;
}

std::shared_ptr<const engine::ImageData> LockedLevelImage() {
    static const auto image = paintArt([](float x, float y) {
        const float tile = coverage(tileDistance(x, y));
        engine::Color c = theme::surfaceAlt;
        c.a = tile;
        const engine::Color lock = theme::inkMuted;
        const float half = kArtSize / 2.0f;
        // The padlock: a body and a shackle (a ring cut off below its middle).
        const float body = coverage(roundedBoxDistance(x, y, half, 76, 26, 20, 6));
        const float ring = std::abs(std::hypot(x - half, y - 54) - 16) - 5;
        const float shackle = y <= 60 ? coverage(ring) : 0.0f;
        c = over(lock, std::max(body, shackle) * tile, c);
        return c;
    });
    return image;
}

}  // namespace hbdd
