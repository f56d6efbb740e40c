/*
 * Draws the game's pictures in code. Each shape is a signed distance in pixels, negative inside;
 * coverage turns it into a soft edge, and paint asks for the colour at each pixel centre and
 * stores it as RGBA bytes. Shapes combine through their distances: min joins two, max keeps what
 * they share. The public functions build their result in a static on the first call and return
 * that one afterwards.
 */
#include "games/szlx/szlx_art.h"

#include "shell/ui/theme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace szlx {

namespace detail_art {

using engine::Color;

// Paints a w × h picture pixel by pixel from `shade` at each pixel centre.
Picture paint(int w, int h, const std::function<Color(float, float)>& shade) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            auto* px = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            // Clamping comes first, since a value outside 0 to 1 would not fit the byte; 0.5
            // becomes 127.5 and rounds to 128.
            px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
    return engine::ImageData::make(w, h, std::move(rgba));
}

// The edge fades over one pixel: a distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more
// gives 0.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distance to a rounded box centred at (cx, cy), half sizes (hw, hh), corner r.
float roundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    // qx and qy are measured from the box left after taking r off each side. With half sizes 59
    // and r 20, the centre gives -39 for both and a distance of -59; the square corner gives 20
    // for both, so about 28.3 - 20 = 8.3, outside.
    const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// The start picture: a play arrow, wide.
Picture startPicture() {
    const Color ink = theme::ink;
    return paint(100, 60, [&](float x, float y) {
        // A triangle pointing right, with rounded corners through a small offset.
        const float ax = 34, ay = 10, bx = 34, by = 50, cx = 72, cy = 30;
        auto side = [](float px, float py, float x0, float y0, float x1, float y1) {
            // The normal points out of the triangle for corners taken in the order a, c, b; the
            // opposite order would flip the sign and swap inside and outside.
            const float nx = y1 - y0, ny = x0 - x1;
            const float len = std::hypot(nx, ny);
            return ((px - x0) * nx + (py - y0) * ny) / len;
        };
        const float inside = std::max({side(x, y, ax, ay, cx, cy), side(x, y, cx, cy, bx, by), side(x, y, bx, by, ax, ay)});
        // Subtracting 3 pushes every side out by 3 pixels, so the left one lies at x 31 instead of
        // 34.
        return withAlpha(ink, coverage(inside - 3));
    });
}

Picture tile(Color fill, Color rim, int size, float radius) {
    return paint(size, size, [=](float x, float y) {
        const float half = static_cast<float>(size) / 2;
        const float d = roundedBox(x, y, half, half, half - 5, half - 5, radius);
        const float edge = coverage(d);
        // Adding 4 shrinks the shape by 4 pixels: the fill ends there, and the band outside it
        // shows the rim.
        const float inner = coverage(d + 4);
        Color c{fill.r * inner + rim.r * (1 - inner), fill.g * inner + rim.g * (1 - inner),
                fill.b * inner + rim.b * (1 - inner), edge};
        return c;
    });
}

}  // namespace detail_art

const std::vector<engine::Color>& StartColors() {
    static const std::vector<engine::Color> colors{
        engine::Color::rgb(0xF4A261), engine::Color::rgb(0x7FC8F8), engine::Color::rgb(0x9BE08A),
        engine::Color::rgb(0xF7A1C4), engine::Color::rgb(0xFFD166), engine::Color::rgb(0xB8A1F7),
        engine::Color::rgb(0x6EDDD0), engine::Color::rgb(0xE0B089),
    };
    return colors;
}

Picture ItemStyle() {
    static const Picture picture = detail_art::tile({1, 1, 1, 1}, engine::Color::rgb(0xD9D2C3), 128, 20);
    return picture;
}

const std::vector<Picture>& ItemSprites() {
    static const std::vector<Picture> sprites{detail_art::startPicture()};
    return sprites;
}

const std::vector<Picture>& ChoseStyles() {
    static const std::vector<Picture> styles{
        detail_art::tile(theme::accent, engine::Color::rgb(0xC4573D), 128, 26),
        detail_art::tile(theme::primary, theme::primaryDark, 128, 26),
        detail_art::tile(theme::surfaceAlt, engine::Color::rgb(0xCFC7B6), 128, 26),
        // Coming: paper with a faint rim, lighter than a locked level.
        detail_art::tile(theme::background, engine::Color::rgb(0xE4DDCD), 128, 26),
    };
    return styles;
}

Picture Padlock() {
    using namespace detail_art;
    static const Picture picture = paint(64, 72, [](float x, float y) {
        // The body: a rounded box in the lower part; the shackle: the upper half of a ring over it.
        const float body = roundedBox(x, y, 32, 50, 24, 19, 6);
        // A ring of middle radius 14, 9 pixels thick. Below its centre at y 31 it is cut off at y
        // 40, within the body, which spans y 31 to 69.
        const float ring = std::abs(std::hypot(x - 32, y - 31) - 14) - 4.5f;
        const float shackle = y <= 31 ? ring : std::max(ring, y - 40);
        const float keyhole = std::hypot(x - 32, y - 47) - 4.5f;
        const float ink = std::max(coverage(std::min(body, shackle)), 0.0f) * (1 - coverage(keyhole));
        return withAlpha(theme::inkMuted, ink);
    });
    return picture;
}

Picture ComingDots() {
    using namespace detail_art;
    static const Picture picture = paint(72, 24, [](float x, float y) {
        // Starts far outside every dot, so the nearest dot's distance replaces it.
        float d = 1e9f;
        for (float cx : {14.0f, 36.0f, 58.0f}) d = std::min(d, std::hypot(x - cx, y - 12) - 6);
        return withAlpha(engine::Color::rgb(0xB9B1A0), coverage(d));
    });
    return picture;
}

Picture GuideHand() {
    static const Picture picture = detail_art::paint(96, 96, [](float x, float y) {
        const float d = std::hypot(x - 48, y - 48);
        const float tip = detail_art::coverage(d - 18);
        // The ring lies 31 to 41 pixels from the centre and the disc ends at 18, so they never
        // overlap and max just picks whichever is there.
        const float ring = detail_art::coverage(std::abs(d - 36) - 5);
        const engine::Color ink = theme::ink;
        return detail_art::withAlpha(ink, std::max(tip * 0.85f, ring * 0.45f));
    });
    return picture;
}

}  // namespace szlx
