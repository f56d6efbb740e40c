/*
 * Evaluates easing curves from a constant table, using the enum value as the row index.
 * evaluateEase() settles the ends and NaN first, so through it a curve function only sees t
 * strictly between 0 and 1. A value outside the table gives linear progress.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Four parabolas with n = d * d, each shifted to its own low point so that neighbours meet at 1.
// For t = 0.5 the second applies: t becomes about -0.045 and the result is 0.015625 + 0.75 =
// 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

struct Curve {
    Ease ease;
    std::string_view name;
    float (*f)(float);
};

// Indexed by the enum's value; the static_assert below keeps them in step.
constexpr std::array<Curve, 12> kCurves{{
    {Ease::Linear, "Linear", [](float t) { return t; }},
    {Ease::InQuad, "InQuad", [](float t) { return t * t; }},
    {Ease::OutQuad, "OutQuad", [](float t) { return t * (2 - t); }},
    {Ease::InOutQuad, "InOutQuad",
     [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {Ease::InCubic, "InCubic", [](float t) { return t * t * t; }},
    {Ease::OutCubic, "OutCubic", [](float t) { float u = 1 - t; return 1 - u * u * u; }},
    {Ease::InOutCubic, "InOutCubic",
     [](float t) { float u = 1 - t; return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u; }},
    {Ease::OutBack, "OutBack",
     [](float t) {
         float u = t - 1;
         return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
     }},
    {Ease::InBack, "InBack", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {Ease::OutElastic, "OutElastic",
     [](float t) {
         constexpr float period = 0.3f;
         // The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. At t = 1
         // the formula gives about 1.0005, which is why the pinned end matters here.
         return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
     }},
    {Ease::OutBounce, "OutBounce", outBounce},
    {Ease::InOutSine, "InOutSine", [](float t) { return 0.5f * (1 - std::cos(kPi * t)); }},
}};

constexpr bool curvesInEnumOrder() {
    for (std::size_t i = 0; i < kCurves.size(); ++i)
        if (static_cast<std::size_t>(kCurves[i].ease) != i) return false;
    return true;
}
static_assert(curvesInEnumOrder(), "easing table must follow the Ease enum order");

// Null for a value past the table; a negative one converts to a huge index and fails the same
// test.
const Curve* curveOf(Ease ease) {
    auto index = static_cast<std::size_t>(ease);
    return index < kCurves.size() ? &kCurves[index] : nullptr;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    // The ends are pinned: float rounding in a curve must not keep a tween
    // a hair short of its end value.
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    const Curve* curve = curveOf(ease);
    return curve ? curve->f(t) : t;
}

std::string_view easeName(Ease ease) {
    const Curve* curve = curveOf(ease);
    return curve ? curve->name : "Unknown";
}

}  // namespace engine
