#pragma once
// Splitting a stretched image's visible part into pieces that each start
// and end on whole source pixels, so it can be drawn with integer source
// rects and no renderer clipping. SDL's software renderer needs this: its
// scaled blit rounds a clipped source part under one pixel to nothing, so a
// small image stretched large vanishes when partly clipped.
//
// Nearest-neighbour sampling: source column c covers the destination pixels
// [edge(c), edge(c + 1)), edge(c) = round(d0 + c * (d1 - d0) / n).
#include <array>

namespace engine {

struct ImageSpan {
    int src0 = 0, src1 = 0;  // source pixels [src0, src1)
    int dst0 = 0, dst1 = 0;  // destination pixels [dst0, dst1)
};

struct ImageSpans {
    std::array<ImageSpan, 3> spans;  // partial first column, whole middle, partial last
    int count = 0;
};

// One axis: an image `n` pixels long stretched over [d0, d1), seen through
// the visible pixels [v0, v1).
ImageSpans visibleImageSpans(float d0, float d1, int v0, int v1, int n);

}  // namespace engine
