/*
 * Draws the ten digits as 60 × 100 pictures without image assets. For each pixel the distance to
 * the nearest lit segment decides the opacity, which gives rounded ends and soft edges.
 * DigitPicture draws a digit on its first request and keeps it, and BuildDigitPictures hangs all
 * ten on hidden objects named after their digit.
 */
#include "games/szhrd/digit_art.h"

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "shell/ui/widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace szhrd {

namespace detail_digits {

constexpr int kWidth = 60, kHeight = 100;
constexpr float kStroke = 12;

struct Segment {
    float x0, y0, x1, y1;
};

// a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left), g (middle).
constexpr std::array<Segment, 7> kSegments{{{14, 10, 46, 10},
                                            {50, 14, 50, 46},
                                            {50, 54, 50, 86},
                                            {14, 90, 46, 90},
                                            {10, 54, 10, 86},
                                            {10, 14, 10, 46},
                                            {14, 50, 46, 50}}};
// The lit segments of each digit, bit 0 = a … bit 6 = g.
constexpr std::array<int, 10> kLit{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Projects the point on the segment's line and limits the result to the segment itself, so beyond
// an end the distance is measured to the end point, which rounds the stroke. The division needs a
// segment longer than zero, as all seven are.
float distanceToSegment(float x, float y, const Segment& s) {
    const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const float t = std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (s.x0 + t * dx), y - (s.y0 + t * dy));
}

}  // namespace detail_digits

std::shared_ptr<const engine::ImageData> DigitPicture(int digit) {
    using namespace detail_digits;
    // Shared by all callers: a second request for a digit returns the same picture.
    static std::array<std::shared_ptr<const engine::ImageData>, 10> pictures;
    if (digit < 0 || digit > 9) return nullptr;
    auto& picture = pictures[static_cast<std::size_t>(digit)];
    if (picture) return picture;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float cover = 0;
            for (int s = 0; s < 7; ++s) {
                // The shift binds before the mask, so this tests bit s. Digit 1 has 0x06, bits 1
                // and 2, and draws only b and c.
                if (!(kLit[static_cast<std::size_t>(digit)] >> s & 1)) continue;
                // A copy, because the shift for digit 1 must not change the shared table.
                Segment segment = kSegments[static_cast<std::size_t>(s)];
                if (digit == 1) segment.x0 = segment.x1 = kWidth / 2.0f;  // a one stands in the middle
                const float d =
                    distanceToSegment(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, segment);
                // Opacity falls from 1 to 0 over one pixel around the stroke's edge: distance 5.5
                // gives 1, 6 gives 0.5 and 6.5 gives 0. Taking the maximum keeps overlapping
                // segments from adding up.
                cover = std::max(cover, std::clamp(kStroke / 2 + 0.5f - d, 0.0f, 1.0f));
            }
            // Rows follow each other at four bytes a pixel: x = 1, y = 2 starts at (2 × 60 + 1) ×
            // 4 = 484.
            auto* px = &rgba[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
            // Colour is white even where the pixel is transparent, so a soft edge brings no dark
            // fringe.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(cover * 255));
        }
    picture = engine::ImageData::make(kWidth, kHeight, std::move(rgba));
    return picture;
}

engine::GameObject& BuildDigitPictures(engine::GameObject& parent) {
    engine::GameObject& imgs = widgets::node(parent, "IMGS", {0, 0}, {0, 0});
    for (int d = 0; d <= 9; ++d) {
        engine::GameObject& o = widgets::node(imgs, std::to_string(d), {0, 0}, {60, 100});
        o.addComponent<engine::Image>().picture = DigitPicture(d);
    }
    imgs.setActive(false);
    return imgs;
}

}  // namespace szhrd
