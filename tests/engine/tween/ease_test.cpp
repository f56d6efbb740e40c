/*
 * Checks the easing curves as plain functions of progress, without a world or any tweens. One test
 * sweeps a table of curves for the end conditions they share, one compares chosen points with
 * worked values, and one confirms that some curves leave the range 0 to 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;
using engine::evaluateEase;

// Kept by hand: a curve is covered by the sweep below only once it is listed here.
constexpr Ease kAll[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::OutBack,
                         Ease::InBack,  Ease::OutElastic, Ease::OutBounce, Ease::InOutSine};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(engine::easeName(e)));
        EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f);
        // Outside 0..1 the progress is clamped.
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 3.0f), 1.0f);
        // NaN fails every ordered comparison, so a clamp has to treat it explicitly to land on 0.
        EXPECT_EQ(evaluateEase(e, std::nanf("")), 0.0f);
        // Close to the end a curve is close to 1 (no jump at the pinned end).
        EXPECT_NEAR(evaluateEase(e, 0.9999f), 1.0f, 0.01f);
        EXPECT_NE(engine::easeName(e), "Unknown");
    }
}

TEST(EaseTest, KnownValuesInside) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InOutSine at 0.25 is (1 -
    // cos(pi / 4)) / 2 = 0.146447.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(evaluateEase(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(evaluateEase(Ease::OutElastic, 0.15f), 1.0f);
}

}  // namespace
