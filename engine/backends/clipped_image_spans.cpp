/*
 * Finds the first and last source columns that touch the visible pixels, then emits up to three
 * spans with only the outer ones clipped. All column edges come from one rounding function, so
 * neighbouring spans meet without gaps or overlaps.
 */
#include "engine/backends/clipped_image_spans.h"

#include <algorithm>
#include <cmath>

namespace engine {

ImageSpans visibleImageSpans(float d0, float d1, int v0, int v1, int n) {
    ImageSpans out;
    // The negated comparison also turns away NaN.
    if (n <= 0 || !(d1 > d0)) return out;
    const double scale = (static_cast<double>(d1) - d0) / n;
    auto edge = [&](int c) { return static_cast<int>(std::lround(d0 + c * scale)); };
    v0 = std::max(v0, edge(0));
    v1 = std::min(v1, edge(n));
    if (v0 >= v1) return out;

    // First and last columns touching [v0, v1); the estimate from division is
    // corrected against the rounded edges.
    int first = std::clamp(static_cast<int>(std::floor((v0 - d0) / scale)), 0, n - 1);
    while (first + 1 < n && edge(first + 1) <= v0) ++first;
    while (first > 0 && edge(first) > v0) --first;
    int last = std::clamp(static_cast<int>(std::floor((v1 - 1 - d0) / scale)), first, n - 1);
    while (last + 1 < n && edge(last + 1) < v1) ++last;
    while (last > first && edge(last) >= v1) --last;

    auto add = [&](int src0, int src1, int dst0, int dst1) {
        if (src1 > src0 && dst1 > dst0) out.spans[out.count++] = {src0, src1, dst0, dst1};
    };
    // With n = 4 over [0, 40) and [5, 35) visible, the spans are column 0 on [5, 10), columns 1 to
    // 2 on [10, 30) and column 3 on [30, 35).
    add(first, first + 1, std::max(v0, edge(first)), std::min(v1, edge(first + 1)));
    if (last > first + 1) add(first + 1, last, edge(first + 1), edge(last));
    if (last > first) add(last, last + 1, edge(last), std::min(v1, edge(last + 1)));
    return out;
}

}  // namespace engine
