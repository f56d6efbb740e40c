/*
 * Estimates text size from the characters alone. width() steps through the UTF-8 with
 * nextCodePoint(), gives each code point a narrow or wide advance by isWideCharacter(), and scales
 * the sum to pixels. No state is kept between calls.
 */
#include "engine/backends/approximate_text_metrics.h"

#include <cmath>

namespace engine {

// Requires pos < s.size(), because the lead byte is read unchecked.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    constexpr char32_t kReplacement = 0xFFFD;
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byteAt(pos);
    int continuation = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        continuation = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3, cp = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // A sequence cut off by the end costs one byte per call: E2 82 at the end gives two
    // replacement characters.
    if (pos + continuation >= s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= continuation; ++i) {
        unsigned char c = byteAt(pos + i);
        if ((c & 0xC0) != 0x80) {
            // Skips only the lead byte, so a valid character that follows a broken sequence is
            // still decoded.
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += continuation + 1;
    return cp;
}

bool isWideCharacter(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||   // hangul jamo
           (cp >= 0x2E80 && cp <= 0xA4CF) ||   // CJK radicals .. yi, incl. punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7A3) ||   // hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||   // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFF60) ||   // full-width forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) ||
           (cp >= 0x1F300 && cp <= 0x1FAFF) ||  // pictographs
           (cp >= 0x20000 && cp <= 0x3FFFD);    // supplementary ideographs
}

FontMetrics ApproximateTextMetrics::metrics(int pixelSize, bool) {
    if (pixelSize <= 0) return {};
    FontMetrics m;
    // At 20 pixels this gives ascent 16, descent 4 and line height 24.
    m.ascent = static_cast<int>(std::lround(pixelSize * 0.8f));
    m.descent = static_cast<int>(std::lround(pixelSize * 0.2f));
    m.lineHeight = static_cast<int>(std::lround(pixelSize * 1.2f));
    return m;
}

int ApproximateTextMetrics::width(std::string_view utf8, int pixelSize, bool bold) {
    if (pixelSize <= 0) return 0;
    float ems = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        ems += isWideCharacter(nextCodePoint(utf8, pos)) ? kWideAdvance : kNarrowAdvance;
    }
    // Rounding once keeps errors from adding up: "ab" at 10 pixels is 11 wide, where rounding each
    // letter would give 12.
    return static_cast<int>(std::lround(ems * pixelSize * (bold ? kBoldFactor : 1.0f)));
}

}  // namespace engine
