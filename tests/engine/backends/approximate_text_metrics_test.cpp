/*
 * Tests text measuring that needs no font. The decoder tests feed nextCodePoint valid and broken
 * UTF-8 and expect U+FFFD for each byte that cannot be decoded. The width tests then pin the
 * estimate built on such characters: 0.55 of the size for a narrow one, the full size for a wide
 * one.
 */
#include "engine/backends/approximate_text_metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8Decoding, DecodesAndRecoversFromMalformedInput) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    // Literals such as "\xE7" "ab" are split because a hex escape swallows every hex digit after
    // it, and a and b are hex digits.
    const Case cases[] = {
        {"aZ", {U'a', U'Z'}},
        {"翻页", {0x7FFB, 0x9875}},
        {"é", {0xE9}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xFF" "a", {0xFFFD, U'a'}},                // invalid lead byte
        {"\xE7\xBF", {0xFFFD, 0xFFFD}},              // truncated at the end
        {"\xE7" "ab", {0xFFFD, U'a', U'b'}},         // continuation missing
        {"\x80", {0xFFFD}},                          // stray continuation byte
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        // nextCodePoint moves pos itself, so it must consume at least one byte even on bad input
        // or this loop would not end.
        for (std::size_t pos = 0; pos < c.text.size();) decoded.push_back(nextCodePoint(c.text, pos));
        EXPECT_EQ(decoded, c.expected) << "input of " << c.text.size() << " bytes";
    }
}

TEST(ApproximateTextMetrics, NarrowLatinWideCjk) {
    ApproximateTextMetrics m;
    struct Case {
        std::string text;
        int size;
        int expected;
    };
    const Case cases[] = {
        {"", 20, 0},
        {"abc", 20, 33},        // 3 x 0.55 x 20
        {"翻页", 20, 40},       // 2 x 1.0 x 20
        {"翻 页:1/3", 20, 95},  // 2 wide (40) + 5 narrow (55)
        {"abc", 0, 0},
        {"abc", -4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(m.width(c.text, c.size, false), c.expected) << c.text << " @" << c.size;
    EXPECT_GT(m.width("abc", 20, true), m.width("abc", 20, false));
}

TEST(ApproximateTextMetrics, MetricsScaleWithSize) {
    ApproximateTextMetrics m;
    FontMetrics small = m.metrics(10, false), large = m.metrics(40, false);
    EXPECT_GT(small.ascent, 0);
    EXPECT_GT(large.ascent, small.ascent);
    EXPECT_GE(large.lineHeight, large.ascent + large.descent);
    EXPECT_EQ(m.metrics(0, false).lineHeight, 0);
}

}  // namespace
}  // namespace engine
