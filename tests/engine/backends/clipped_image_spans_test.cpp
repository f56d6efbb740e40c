#include "engine/backends/clipped_image_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Nearest-neighbour sampling of the whole image: source column c covers
// destination pixels [edge(c), edge(c + 1)).
int edge(float d0, float d1, int n, int c) {
    return static_cast<int>(std::lround(d0 + c * ((static_cast<double>(d1) - d0) / n)));
}

int columnAt(float d0, float d1, int n, int x) {
    for (int c = 0; c < n; ++c)
        if (x >= edge(d0, d1, n, c) && x < edge(d0, d1, n, c + 1)) return c;
    return -1;
}

TEST(VisibleImageSpans, ShowEachVisiblePixelsOwnSourcePixel) {
    struct Case {
        float d0, d1;
        int v0, v1, n;
    };
    const Case cases[] = {
        {0, 200, 0, 30, 1},     // a small image stretched large, mostly clipped
        {0, 200, 0, 130, 2},    // the clip ends inside the second column
        {0, 200, 70, 130, 2},   // both ends clipped
        {-50, 150, 0, 200, 4},  // scrolled partly off the surface
        {10.4f, 87.7f, 20, 60, 7},
        {0, 100, 0, 40, 300},  // shrunk: many source pixels a destination pixel
        {0, 100, 0, 100, 10},  // fully visible
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.d0 << ".." << c.d1 << " through " << c.v0 << ".." << c.v1
                                          << " n=" << c.n);
        ImageSpans spans = visibleImageSpans(c.d0, c.d1, c.v0, c.v1, c.n);
        int v0 = std::max(c.v0, edge(c.d0, c.d1, c.n, 0));
        int v1 = std::min(c.v1, edge(c.d0, c.d1, c.n, c.n));
        ASSERT_GT(spans.count, 0);
        // Pieces tile the visible range, in order, with no gap or overlap...
        EXPECT_EQ(spans.spans[0].dst0, v0);
        EXPECT_EQ(spans.spans[spans.count - 1].dst1, v1);
        for (int i = 1; i < spans.count; ++i) EXPECT_EQ(spans.spans[i].dst0, spans.spans[i - 1].dst1);
        // ...and each shows exactly the source pixels that belong there.
        for (int i = 0; i < spans.count; ++i) {
            const ImageSpan& span = spans.spans[i];
            EXPECT_EQ(span.dst0, std::max(v0, edge(c.d0, c.d1, c.n, span.src0))) << "piece " << i;
            EXPECT_EQ(span.dst1, std::min(v1, edge(c.d0, c.d1, c.n, span.src1))) << "piece " << i;
        }
        EXPECT_EQ(spans.spans[0].src0, columnAt(c.d0, c.d1, c.n, v0));
        EXPECT_EQ(spans.spans[spans.count - 1].src1 - 1, columnAt(c.d0, c.d1, c.n, v1 - 1));
    }
}

TEST(VisibleImageSpans, NothingWhenOutOfViewOrDegenerate) {
    EXPECT_EQ(visibleImageSpans(0, 100, 150, 200, 4).count, 0);
    EXPECT_EQ(visibleImageSpans(0, 100, 50, 50, 4).count, 0);
    EXPECT_EQ(visibleImageSpans(0, 0, 0, 100, 4).count, 0);
    EXPECT_EQ(visibleImageSpans(0, 100, 0, 100, 0).count, 0);
}

}  // namespace
}  // namespace engine
