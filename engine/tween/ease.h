#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress
// of its value. Every curve starts exactly at 0 and ends exactly at 1, so a
// tween lands on its end value; OutBack, InBack and OutElastic overshoot
// in between.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutElastic,
    OutBounce,
    InOutSine,
};

// The easing a tween gets unless it sets one (the usual default of phone
// tween engines: fast start, soft landing).
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for linear progress t; t is clamped to 0..1.
float evaluateEase(Ease ease, float t);

std::string_view easeName(Ease ease);

}  // namespace engine
