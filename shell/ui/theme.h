#pragma once
// The app's look, in one place: one palette, one type scale, one set of
// spacings and corner radii. Every scene builds its UI through the widgets
// of widgets.h, which read these values.
#include "engine/core/math.h"

namespace theme {

using engine::Color;

// Palette: warm paper background, ink text, a teal primary and a coral accent.
inline constexpr Color background = Color::rgb(0xF5F1E8);
inline constexpr Color surface = Color::rgb(0xFFFFFF);
inline constexpr Color surfaceAlt = Color::rgb(0xECE6D8);
inline constexpr Color ink = Color::rgb(0x2B2D42);
inline constexpr Color inkMuted = Color::rgb(0x6C6F7F);
inline constexpr Color primary = Color::rgb(0x2A9D8F);
inline constexpr Color primaryDark = Color::rgb(0x1F776C);
inline constexpr Color accent = Color::rgb(0xE76F51);
inline constexpr Color onPrimary = Color::rgb(0xFFFFFF);
inline constexpr Color scrim = Color::rgb(0x1B1C26, 0.55f);
inline constexpr Color shadow = Color::rgb(0x000000, 0.10f);

// One colour per game (1..9) for its card and its scenes' highlights.
inline constexpr Color gameColors[10] = {
    Color::rgb(0x2A9D8F), Color::rgb(0xE76F51), Color::rgb(0x264653), Color::rgb(0x8E6C8A), Color::rgb(0x3D5A80),
    Color::rgb(0xF4A261), Color::rgb(0x2B2D42), Color::rgb(0x6D597A), Color::rgb(0x43AA8B), Color::rgb(0xE9C46A),
};
inline Color gameColor(int game) { return gameColors[(game >= 0 && game < 10) ? game : 0]; }

// Type scale (canvas units at 720 × 1280).
inline constexpr int titleSize = 60;
inline constexpr int headingSize = 42;
inline constexpr int bodySize = 30;
inline constexpr int buttonSize = 32;
inline constexpr int captionSize = 24;

// Spacing and shapes.
inline constexpr float margin = 40;
inline constexpr float gap = 24;
inline constexpr float radius = 28;
inline constexpr float smallRadius = 18;
inline constexpr float buttonHeight = 96;

}  // namespace theme
