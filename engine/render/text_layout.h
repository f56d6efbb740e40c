#pragma once
// Lays text out in a box: the rich-text subset <b>…</b> and <color=#rrggbb>…</color>
// (also named colours and <size=N>), explicit line breaks, word wrapping (CJK
// text wraps between any two characters, Latin text between words), horizontal
// and vertical alignment, and best-fit shrinking.
#include "engine/core/math.h"
#include "engine/render/text_metrics.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 24;
    Color color{0, 0, 0, 1};
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    int minPixelSize = 0;  // > 0: shrink (down to this) until the text fits the box
};

// One run of one style on one line. Positions are relative to the box's
// top-left corner, y growing downwards, in pixels.
struct TextRun {
    std::string text;
    Vec2 topLeft;
    float width = 0;
    float lineHeight = 0;
    int pixelSize = 0;
    bool bold = false;
    Color color;
};

struct TextLayout {
    std::vector<TextRun> runs;
    Vec2 size;  // extent of the laid-out text
};

TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 box, TextMetrics& metrics);

// The text without its rich-text tags.
std::string plainText(std::string_view rich);

}  // namespace engine
