#pragma once
// Walking UTF-8 text by code points. Malformed bytes decode one at a time as
// U+FFFD, so text cut from decoded code points is always valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct Utf8Step {
    char32_t codePoint = 0;
    std::size_t length = 1;  // bytes consumed (at least 1)
    bool valid = true;
};

// Decodes the code point that starts at text[at] (at < text.size()).
Utf8Step decodeUtf8(std::string_view text, std::size_t at);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
