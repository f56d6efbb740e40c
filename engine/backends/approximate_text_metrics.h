#pragma once
// Text measurement without any font file: a fixed advance per character
// (narrow for Latin and other alphabetic scripts, one em for CJK and other
// wide characters). Used when no font can be found so layout still works.
#include "engine/render/text_metrics.h"

namespace engine {

class ApproximateTextMetrics final : public TextMetrics {
public:
    static constexpr float kNarrowAdvance = 0.55f;  // em per narrow character
    static constexpr float kWideAdvance = 1.0f;     // em per wide character
    static constexpr float kBoldFactor = 1.05f;

    FontMetrics metrics(int pixelSize, bool bold) override;
    int width(std::string_view utf8, int pixelSize, bool bold) override;
};

// Decodes the next code point of `utf8` starting at `pos` and advances `pos`.
// A malformed byte decodes as U+FFFD and advances by one, so any input ends.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

// True for characters drawn one em wide (CJK ideographs, kana, hangul,
// full-width forms, CJK punctuation).
bool isWideCharacter(char32_t cp);

}  // namespace engine
