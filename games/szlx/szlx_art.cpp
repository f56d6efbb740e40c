/*
 * Paints the game's pictures in code, without image files. Tiles, the start arrow and the guide's
 * hand go through paint, which asks a shade function for the colour at each pixel; numbers are
 * drawn as seven-segment strokes on an InkCanvas. Both ways describe shapes as distances in
 * pixels, which coverage turns into soft-edged alpha. The public functions keep their results in
 * function-local statics, so the first call does the painting and later calls share the same
 * pictures.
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
    // Row-major, four bytes a pixel in the order r, g, b, a.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            auto* px = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            // Clamping comes before the scaling: a channel above 1 would otherwise round past 255
            // and wrap in the byte.
            px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
    return engine::ImageData::make(w, h, std::move(rgba));
}

// Negative distances lie inside the shape. A pixel centre at −0.5 or deeper is fully covered, one
// on the edge (0) gets 0.5, and one 0.5 or more outside gets 0, so each edge fades over one pixel.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distance to a rounded box centred at (cx, cy), half sizes (hw, hh), corner r.
float roundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    // Both are measured from the inner box that remains when the corner radius is taken off.
    // Outside that box hypot gives the round corners, inside it the larger negative value counts.
    // At the centre of a 128-pixel tile (half size 59, r 20) qx = qy = −39, so the result is −39 −
    // 20 = −59, the distance to the nearest side.
    const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Distance to the segment (ax, ay)–(bx, by).
float segment(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // The projection onto the line, clamped to its ends, which is what makes strokes round-ended.
    // A segment of length zero counts as a point and avoids dividing by zero.
    const float t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Seven segments a b c d e f g, as bits 0..6, for the digits 0..9.
constexpr unsigned kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Ink coverage of a picture, stroke by stroke: each stroke touches only the
// pixels near it, so 255 numbers paint quickly.
class InkCanvas {
public:
    InkCanvas(int w, int h) : w_(w), h_(h), alpha_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f) {}

    // A round-ended stroke from (ax, ay) to (bx, by), `width` across.
    void stroke(float ax, float ay, float bx, float by, float width) {
        // Half the width plus one pixel for the soft edge, which ends half a pixel beyond the
        // stroke. The ranges below are cut to the picture, so a stroke wholly outside it touches
        // no pixel.
        const float r = width / 2 + 1;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - r)));
        const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(std::max(ax, bx) + r)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)));
        const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(std::max(ay, by) + r)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float d = segment(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, ax, ay, bx, by);
                float& a = alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
                // The maximum, not the sum: where two strokes meet, their soft edges would
                // otherwise add up to a darker joint.
                a = std::max(a, coverage(d - width / 2));
            }
    }

    Picture picture(Color ink) const {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        std::vector<std::uint8_t> rgba(alpha_.size() * 4);
        for (std::size_t i = 0; i < alpha_.size(); ++i) {
            // Every pixel gets the ink's colour, even where nothing was drawn; only alpha tells
            // strokes from background. The ink's own alpha is not used.
            rgba[i * 4] = byte(ink.r);
            rgba[i * 4 + 1] = byte(ink.g);
            rgba[i * 4 + 2] = byte(ink.b);
            rgba[i * 4 + 3] = byte(alpha_[i]);
        }
        return engine::ImageData::make(w_, h_, std::move(rgba));
    }

private:
    int w_, h_;
    std::vector<float> alpha_;
};

// The lit segments of `digit` in the box (left, top, w, h).
void drawDigit(InkCanvas& canvas, int digit, float left, float top, float w, float h, float width) {
    const float l = left, r = left + w, t = top, m = top + h / 2, b = top + h;
    // The rows must stay in the bit order of kSegments, because s picks both the bit and the row.
    // The middle height m is shared by the upper and lower verticals, so they join there.
    const float ends[7][4] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b},
                              {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1u << s)) canvas.stroke(ends[s][0], ends[s][1], ends[s][2], ends[s][3], width);
}

Picture numberPicture(int value) {
    // The value must not be negative: a minus sign would become a digit index outside kSegments.
    // ItemSprites passes 1 to kHighestPictured.
    const std::string digits = std::to_string(value);
    const int count = static_cast<int>(digits.size());
    // One digit stands upright; two or three lie in a wide picture.
    const int w = count == 1 ? 60 : 100, h = count == 1 ? 100 : 60;
    const float stroke = count == 1 ? 13.0f : count == 2 ? 11.0f : 8.5f;
    // More than half the stroke, so the round ends and their soft edge stay inside the picture.
    const float margin = stroke * 0.6f + 1;
    const float gap = count == 1 ? 0 : stroke * 1.2f;
    const float dh = static_cast<float>(h) - 2 * margin;
    // A digit is at most 0.6 times as wide as high, and narrower when the row would not fit. Two
    // digits are limited by height: 44.8 × 0.6 = 26.9 against 35.8 available. Three are limited by
    // width: (100 − 12.2 − 20.4) / 3 = 22.5 against 28.7.
    const float dw = std::min(dh * 0.6f, (static_cast<float>(w) - 2 * margin - gap * static_cast<float>(count - 1)) /
                                              static_cast<float>(count));
    const float total = dw * static_cast<float>(count) + gap * static_cast<float>(count - 1);
    const float left = (static_cast<float>(w) - total) / 2;
    InkCanvas canvas(w, h);
    for (int k = 0; k < count; ++k)
        drawDigit(canvas, digits[static_cast<std::size_t>(k)] - '0', left + static_cast<float>(k) * (dw + gap), margin,
                  dw, dh, stroke);
    return canvas.picture(theme::ink);
}

// The start picture: a play arrow, wide.
Picture startPicture() {
    const Color ink = theme::ink;
    return paint(100, 60, [&](float x, float y) {
        // A triangle pointing right, with rounded corners through a small offset.
        const float ax = 34, ay = 10, bx = 34, by = 50, cx = 72, cy = 30;
        // Signed distance to the line through two corners, positive outside. The sign depends on
        // the corners being passed in the order a, c, b; turning the order round would swap inside
        // and outside.
        auto side = [](float px, float py, float x0, float y0, float x1, float y1) {
            const float nx = y1 - y0, ny = x0 - x1;
            const float len = std::hypot(nx, ny);
            return ((px - x0) * nx + (py - y0) * ny) / len;
        };
        // The largest of the three is negative only for points within all sides. Taking 3 off
        // below moves each edge outward by 3 pixels, so the left edge at x = 34 is painted at 31.
        const float inside = std::max({side(x, y, ax, ay, cx, cy), side(x, y, cx, cy, bx, by), side(x, y, bx, by, ax, ay)});
        return withAlpha(ink, coverage(inside - 3));
    });
}

Picture tile(Color fill, Color rim, int size, float radius) {
    return paint(size, size, [=](float x, float y) {
        const float half = static_cast<float>(size) / 2;
        // The box stays 5 pixels clear of the picture's border: at size 128 it runs from 5 to 123.
        const float d = roundedBox(x, y, half, half, half - 5, half - 5, radius);
        const float edge = coverage(d);
        // The same shape drawn in by 4 pixels. Between the two edges the rim colour shows, so the
        // rim is 4 pixels wide, and alpha follows the outer edge alone.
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
    static const std::vector<Picture> sprites = [] {
        std::vector<Picture> out;
        // The start picture must go in first, so that index v holds number v;
        // StageItemCtrl::SetShowImage looks sprites up by cell value.
        out.push_back(detail_art::startPicture());
        for (int v = 1; v <= kHighestPictured; ++v) out.push_back(detail_art::numberPicture(v));
        return out;
    }();
    return sprites;
}

const std::vector<Picture>& ChoseStyles() {
    static const std::vector<Picture> styles{
        detail_art::tile(theme::accent, engine::Color::rgb(0xC4573D), 128, 26),
        detail_art::tile(theme::primary, theme::primaryDark, 128, 26),
        detail_art::tile(theme::surfaceAlt, engine::Color::rgb(0xCFC7B6), 128, 26),
    };
    return styles;
}

Picture GuideHand() {
    static const Picture picture = detail_art::paint(96, 96, [](float x, float y) {
        const float d = std::hypot(x - 48, y - 48);
        const float tip = detail_art::coverage(d - 18);
        // A band 10 pixels wide around radius 36, from 31 to 41. The fingertip ends at radius 18,
        // so a clear gap lies between them, and the ring still fits in the half width of 48.
        const float ring = detail_art::coverage(std::abs(d - 36) - 5);
        const engine::Color ink = theme::ink;
        return detail_art::withAlpha(ink, std::max(tip * 0.85f, ring * 0.45f));
    });
    return picture;
}

}  // namespace szlx
