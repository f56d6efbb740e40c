#include "games/hbws/level_art.h"

#include "shell/ui/theme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hbws {

namespace detail_art {

constexpr int kSide = 120;

// How much of the pixel at (x, y) lies inside a rounded square inset by
// `inset` with corner radius `r` (a one-pixel soft edge).
float insideTile(float x, float y, float inset, float r) {
    const float half = kSide / 2.0f - inset;
    const float dx = std::max(std::abs(x - kSide / 2.0f) - (half - r), 0.0f);
    const float dy = std::max(std::abs(y - kSide / 2.0f) - (half - r), 0.0f);
    return std::clamp(r - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
}

// A padlock centred below the middle: a body and a shackle above it.
float insideLock(float x, float y) {
    const float cx = kSide / 2.0f;
    const bool body = std::abs(x - cx) <= 24 && y >= 56 && y <= 92;
    const float ring = std::abs(std::hypot(x - cx, y - 56) - 15);
    const bool shackle = y <= 56 && ring <= 5;
    return body || shackle ? 1.0f : 0.0f;
}

struct Canvas {
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    void put(int x, int y, engine::Color c, float alpha) {
        auto* p = &rgba[(static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)) * 4];
        p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
        p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
        p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
        p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    }
};

std::shared_ptr<const engine::ImageData> tile(engine::Color fill, bool padlock) {
    Canvas canvas;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float cover = insideTile(px, py, 2, 24);
            engine::Color c = fill;
            if (padlock && insideLock(px, py) > 0) c = theme::inkMuted;
            // A lighter band on top so the tile reads as raised.
            else if (py < kSide * 0.2f) c = {c.r + 0.06f, c.g + 0.06f, c.b + 0.06f, 1};
            canvas.put(x, y, c, cover);
        }
    return engine::ImageData::make(kSide, kSide, std::move(canvas.rgba));
}

}  // namespace detail_art

std::shared_ptr<const engine::ImageData> PassedLevelImage() {
    static const auto image = detail_art::tile(theme::gameColor(7), false);
    return image;
}

std::shared_ptr<const engine::ImageData> OpenLevelImage() {
    static const auto image = detail_art::tile(theme::accent, false);
    return image;
}

std::shared_ptr<const engine::ImageData> LockedLevelImage() {
    static const auto image = detail_art::tile(theme::surfaceAlt, true);
    return image;
}

}  // namespace hbws
