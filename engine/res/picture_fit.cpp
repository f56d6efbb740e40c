/*
 * Shrinks pictures by averaging boxes of source pixels with whole-number sums. fittedSize picks
 * the target, the shrinker maps source columns and rows onto kept ones, and a kept row is written
 * out as soon as its last source row is in. The target may not exceed the source either way, or a
 * kept column could have no source pixels to divide by.
 */
#include "engine/res/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

PictureSize fittedSize(int width, int height, const PictureFit& fit) {
    // Starting at 1 means a picture is never enlarged, and the tighter limit wins: 400 x 200 into
    // 100 x 100 gives ratios 0.25 and 0.5, so 100 x 50 is kept.
    double scale = 1;
    if (fit.maxWidth > 0) scale = std::min(scale, static_cast<double>(fit.maxWidth) / width);
    if (fit.maxHeight > 0) scale = std::min(scale, static_cast<double>(fit.maxHeight) / height);
    if (scale >= 1) return {width, height};
    // Without the clamp a thin picture could vanish: 1000 x 1 at a scale of 0.1 rounds to a height
    // of 0, which becomes 1.
    return {std::clamp(static_cast<int>(std::lround(width * scale)), 1, width),
            std::clamp(static_cast<int>(std::lround(height * scale)), 1, height)};
}

PictureShrinker::PictureShrinker(PictureSize from, PictureSize to)
    : from_(from), to_(to), out_(static_cast<std::size_t>(to.width) * to.height * 4) {
    // Leaves column_ empty, which addRow takes as the sign to copy rows unchanged.
    if (from_.width == to_.width && from_.height == to_.height) return;
    column_.resize(static_cast<std::size_t>(from_.width));
    columnCount_.assign(static_cast<std::size_t>(to_.width), 0);
    for (int x = 0; x < from_.width; ++x) {
        // From 5 columns to 2, x * 2 / 5 gives 0, 0, 0, 1, 1, so the counts are 3 and 2.
        column_[x] = static_cast<int>(static_cast<std::int64_t>(x) * to_.width / from_.width);
        ++columnCount_[column_[x]];
    }
    sum_.assign(static_cast<std::size_t>(to_.width) * 4, 0);
}

void PictureShrinker::addRow(const std::uint8_t* rgba) {
    if (sourceRow_ >= from_.height) return;
    if (column_.empty()) {  // kept as it is
        std::memcpy(out_.data() + static_cast<std::size_t>(sourceRow_) * from_.width * 4, rgba,
                    static_cast<std::size_t>(from_.width) * 4);
        ++sourceRow_;
        return;
    }
    for (int x = 0; x < from_.width; ++x) {
        const std::uint8_t* p = rgba + static_cast<std::size_t>(x) * 4;
        std::uint64_t* s = sum_.data() + static_cast<std::size_t>(column_[x]) * 4;
        const std::uint64_t a = p[3];
        s[0] += p[0] * a;
        s[1] += p[1] * a;
        s[2] += p[2] * a;
        s[3] += a;
    }
    ++rowsInSum_;
    ++sourceRow_;
    // The kept row is done when the next source row belongs to the next one.
    const int next = sourceRow_ < from_.height
                         ? static_cast<int>(static_cast<std::int64_t>(sourceRow_) * to_.height / from_.height)
                         : to_.height;
    if (next != keptRow_) emitRow();
}

void PictureShrinker::emitRow() {
    std::uint8_t* row = out_.data() + static_cast<std::size_t>(keptRow_) * to_.width * 4;
    for (int x = 0; x < to_.width; ++x) {
        std::uint64_t* s = sum_.data() + static_cast<std::size_t>(x) * 4;
        // The count covers the whole box, since alpha is averaged over all its pixels but colour
        // over their alpha sum. One opaque red and one transparent pixel give red (65025 + 127) /
        // 255 = 255 and alpha (255 + 1) / 2 = 128.
        const std::uint64_t count = static_cast<std::uint64_t>(columnCount_[x]) * rowsInSum_;
        const std::uint64_t alpha = s[3];
        for (int c = 0; c < 3; ++c) row[x * 4 + c] = alpha ? static_cast<std::uint8_t>((s[c] + alpha / 2) / alpha) : 0;
        row[x * 4 + 3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
        s[0] = s[1] = s[2] = s[3] = 0;
    }
    rowsInSum_ = 0;
    ++keptRow_;
}

}  // namespace engine
