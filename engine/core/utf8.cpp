/*
 * Converts between UTF-8 bytes and code points, one character at a time. The decoder takes the
 * length from the lead byte, adds six bits per continuation byte and then checks the value; the
 * encoder splits a value the same way.
 */
#include "engine/core/utf8.h"

namespace engine {

Utf8Step decodeUtf8(std::string_view text, std::size_t at) {
    // A length of 1 makes the caller resume at the very next byte, so a good character after a
    // broken one is not lost.
    constexpr Utf8Step kBad{0xFFFD, 1, false};
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(at);
    if (b0 < 0x80) return {b0, 1, true};
    std::size_t length;
    char32_t cp, minimum;
    if ((b0 & 0xE0) == 0xC0) length = 2, cp = b0 & 0x1F, minimum = 0x80;
    else if ((b0 & 0xF0) == 0xE0) length = 3, cp = b0 & 0x0F, minimum = 0x800;
    else if ((b0 & 0xF8) == 0xF0) length = 4, cp = b0 & 0x07, minimum = 0x10000;
    else return kBad;
    // Refuses a sequence cut off by the end of the text, which also keeps the loop below within
    // bounds.
    if (at + length > text.size()) return kBad;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char b = byte(at + i);
        if ((b & 0xC0) != 0x80) return kBad;
        // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past Unicode are not characters.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kBad;
    return {cp, length, true};
}

void appendUtf8(std::string& out, char32_t cp) {
    // Replaces values that decodeUtf8() would refuse.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace engine
