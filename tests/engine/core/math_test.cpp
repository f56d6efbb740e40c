// Interpolation ends exactly on its target: games compare colours channel by
// channel for equality after a fade.
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace {

TEST(MathLerp, EndsExactlyOnBothValues) {
    struct Case {
        float a, b;
    };
    // 1 -> 0.1 and -3.5 -> 1e-7 are pairs that a + (b - a)t misses by a bit at t = 1.
    for (Case c : {Case{0.8f, 0.33f}, Case{0.33f, 0.8f}, Case{1.0f, 0.1f}, Case{0.0f, 0.7f}, Case{-3.5f, 1e-7f}}) {
        EXPECT_EQ(engine::lerp(c.a, c.b, 0.0f), c.a);
        EXPECT_EQ(engine::lerp(c.a, c.b, 1.0f), c.b);
    }
    engine::Color purple{0.6f, 0.2f, 0.8f, 1}, red{0.93f, 0.26f, 0.33f, 1};
    EXPECT_EQ(engine::lerp(purple, red, 1.0f), red);
    EXPECT_EQ(engine::lerp(engine::Vec3{1, 2, 3}, engine::Vec3{0.1f, 0.2f, 0.33f}, 1.0f), (engine::Vec3{0.1f, 0.2f, 0.33f}));
    EXPECT_FLOAT_EQ(engine::lerp(2.0f, 4.0f, 0.5f), 3.0f);
}

}  // namespace
