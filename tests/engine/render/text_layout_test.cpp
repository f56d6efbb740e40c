/*
 * Lays out rich text in a box and checks the resulting runs: their text, position, style and the
 * size of the whole block. FakeMetrics stands in for a font with simple fixed widths, so line
 * breaks and offsets can be worked out by hand. Tests start from the leftTop style, change what
 * they are about, call layoutText with the fixture's metrics and often compare the run texts
 * through the texts helper.
 */
#include "engine/render/text_layout.h"

#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Fixed advances: at 20 px, 10 px per ASCII character and 20 per other code
// point (scaled with the size; bold adds 2 px a character). Line height 1.25 × size.
class FakeMetrics : public TextMetrics {
public:
    FontMetrics metrics(int pixelSize, bool) override {
        // At 20 px this gives 20, 5 and 25. The divisions are on integers, so a 30 px line is 37
        // high, not 37.5.
        return {pixelSize, pixelSize / 4, pixelSize * 5 / 4};
    }
    int width(std::string_view utf8, int pixelSize, bool bold) override {
        int w = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            Utf8Step s = decodeUtf8(utf8, i);
            // The division rounds down for each character before the sum, and bold adds 2 px
            // whatever the size: "bc" in bold at 20 px is 2 * (10 + 2) = 24.
            w += (s.codePoint < 0x80 ? 10 : 20) * pixelSize / 20 + (bold ? 2 : 0);
            // Steps by whole code points; the loop ends only if the decoder never returns a length
            // of zero, even on bad bytes.
            i += s.length;
        }
        return w;
    }
};

// Left and top alignment add no offset, so a run's topLeft shows directly what the lines and runs
// before it take up.
TextStyle leftTop(int size = 20) {
    TextStyle s;
    s.pixelSize = size;
    s.hAlign = HAlign::Left;
    s.vAlign = VAlign::Top;
    return s;
}

std::vector<std::string> texts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextRun& r : layout.runs) out.push_back(r.text);
    return out;
}

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        Utf8Step step = decodeUtf8(s, i);
        if (!step.valid) return false;
        i += step.length;
    }
    return true;
}

class TextLayoutTest : public testing::Test {
protected:
    FakeMetrics metrics;
};

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndCjkBetweenAnyCharacters) {
    TextLayout latin = layoutText("hello big world", leftTop(), {100, 500}, metrics);
    // "hello big" is 90 px and fits in 100; with " world" it would be 150. The space at the break
    // belongs to neither run.
    EXPECT_EQ(texts(latin), (std::vector<std::string>{"hello big", "world"}));
    EXPECT_FLOAT_EQ(latin.runs[1].topLeft.y, 25);
    EXPECT_FLOAT_EQ(latin.runs[0].width, 90);

    TextLayout cjk = layoutText("逻辑谜题合集真好", leftTop(), {100, 500}, metrics);
    // Five characters of 20 px fill the 100 px exactly, so a line as wide as the box still fits.
    EXPECT_EQ(texts(cjk), (std::vector<std::string>{"逻辑谜题合", "集真好"}));

    TextLayout mixed = layoutText("中文abc def", leftTop(), {60, 500}, metrics);
    // "中文abc" would be 40 + 30 = 70 px, over 60, and the line may break between the two scripts
    // without a space.
    EXPECT_EQ(texts(mixed), (std::vector<std::string>{"中文", "abc", "def"}));
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineBreaksByCharacters) {
    TextLayout layout = layoutText("abcdefghijkl xy", leftTop(), {50, 500}, metrics);
    // After two full lines of 50 px the rest of the long word goes on as ordinary text: "kl xy" is
    // 50 px and shares its line with the next word.
    EXPECT_EQ(texts(layout), (std::vector<std::string>{"abcde", "fghij", "kl xy"}));
}

TEST_F(TextLayoutTest, ClosingPunctuationStaysWithThePrecedingCharacter) {
    // "好，" would break before the comma; the comma keeps 好 company.
    TextLayout layout = layoutText("你好，世界", leftTop(), {40, 500}, metrics);
    // "你好" alone would fill the 40 px, but then the comma would open the second line, so 好 moves
    // down with it.
    EXPECT_EQ(texts(layout), (std::vector<std::string>{"你", "好，", "世界"}));
}

TEST_F(TextLayoutTest, ExplicitLineBreaksAndNoWrap) {
    TextStyle style = leftTop();
    style.wrap = false;
    TextLayout layout = layoutText("one two three\n\nfour", style, {30, 500}, metrics);
    // The first line is 130 px in a box of 30 and stays whole. The empty line makes no run, which
    // is why "four" is at index 1.
    EXPECT_EQ(texts(layout), (std::vector<std::string>{"one two three", "four"}));
    EXPECT_FLOAT_EQ(layout.runs[1].topLeft.y, 50);  // the empty line keeps its height
    EXPECT_FLOAT_EQ(layout.size.y, 75);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlock) {
    struct Case {
        HAlign h;
        VAlign v;
        Vec2 firstTopLeft;
    };
    // Two lines, 50 and 30 px wide, 25 px high each, in a 100 × 100 box.
    for (const Case& c : {Case{HAlign::Left, VAlign::Top, {0, 0}}, Case{HAlign::Center, VAlign::Middle, {25, 25}},
                          Case{HAlign::Right, VAlign::Bottom, {50, 50}}}) {
        TextStyle style = leftTop();
        style.hAlign = c.h;
        style.vAlign = c.v;
        TextLayout layout = layoutText("hello\nabc", style, {100, 100}, metrics);
        ASSERT_EQ(layout.runs.size(), 2u);
        EXPECT_EQ(layout.runs[0].topLeft, c.firstTopLeft);
        // Each line is aligned by its own width of 30: (100 - 30) / 2 = 35 when centred, 100 - 30
        // = 70 at the right.
        float secondX = c.h == HAlign::Left ? 0 : c.h == HAlign::Center ? 35 : 70;
        EXPECT_FLOAT_EQ(layout.runs[1].topLeft.x, secondX);
        EXPECT_EQ(layout.size, (Vec2{50, 50}));
    }
}

TEST_F(TextLayoutTest, BoldAndColourTagsMakeRunsOfTheirOwn) {
    TextStyle style = leftTop();
    style.color = Color::rgb(0x000000);
    TextLayout layout =
        layoutText("a<b>bc</b><color=#ff0000>d<color=blue>e</color></color><color=#00ff0080>f</color>g", style,
                   {500, 100}, metrics);
    ASSERT_EQ(texts(layout), (std::vector<std::string>{"a", "bc", "d", "e", "f", "g"}));
    EXPECT_FALSE(layout.runs[0].bold);
    EXPECT_TRUE(layout.runs[1].bold);
    EXPECT_FLOAT_EQ(layout.runs[1].width, 24);
    // "a" takes 10 px and the bold "bc" 24, so "d" starts at 34.
    EXPECT_FLOAT_EQ(layout.runs[2].topLeft.x, 34);
    EXPECT_EQ(layout.runs[2].color, Color::rgb(0xff0000));
    EXPECT_EQ(layout.runs[3].color, Color::rgb(0x0000ff));
    // Eight hex digits carry the alpha last: 80 is 128 of 255.
    EXPECT_EQ(layout.runs[4].color, Color::rgb(0x00ff00, 128 / 255.0f));
    // Once the colour tags are closed, the text returns to the style's own colour.
    EXPECT_EQ(layout.runs[5].color, style.color);
}

TEST_F(TextLayoutTest, SizeTagScalesItsRunAndTheLine) {
    TextLayout layout = layoutText("a<size=40>B</size>", leftTop(), {500, 100}, metrics);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[1].pixelSize, 40);
    EXPECT_FLOAT_EQ(layout.runs[1].width, 20);
    // The tallest run sets the line's height: 40 * 5 / 4 = 50.
    EXPECT_FLOAT_EQ(layout.size.y, 50);
    // Both runs sit on one baseline: the small one is lowered.
    EXPECT_GT(layout.runs[0].topLeft.y, layout.runs[1].topLeft.y);
}

TEST_F(TextLayoutTest, UnknownMalformedAndUnbalancedTagsShowAsText) {
    struct Case {
        const char* rich;
        const char* shown;
    };
    // A tag counts only with its partner. In the crossed case </b> closes <b> over the open colour
    // tag, which leaves both colour tags without a partner, so they show as text.
    for (const Case& c : {Case{"<b>bold", "<b>bold"}, Case{"x</b>", "x</b>"}, Case{"<i>it</i>", "<i>it</i>"},
                          Case{"<color=nope>x</color>", "<color=nope>x</color>"}, Case{"<size=0>x</size>", "<size=0>x</size>"},
                          Case{"a < b > c", "a < b > c"}, Case{"<b><color=red>x</b></color>", "<color=red>x</color>"},
                          Case{"<b", "<b"}, Case{"<", "<"}, Case{"<<b>>", "<<b>>"}, Case{"<<b>x</b>>", "<x>"}}) {
        // plainText and layoutText must agree on which tags are markup. The 1000 px box keeps each
        // case on one line, so no space is lost at a break and the joined runs equal the shown
        // text.
        EXPECT_EQ(plainText(c.rich), c.shown) << c.rich;
        TextLayout layout = layoutText(c.rich, leftTop(), {1000, 100}, metrics);
        std::string joined;
        for (const TextRun& r : layout.runs) joined += r.text;
        EXPECT_EQ(joined, c.shown) << c.rich;
    }
}

TEST_F(TextLayoutTest, RichTextOffShowsTagsLiterally) {
    TextStyle style = leftTop();
    style.richText = false;
    TextLayout layout = layoutText("<b>x</b>", style, {1000, 100}, metrics);
    EXPECT_EQ(texts(layout), (std::vector<std::string>{"<b>x</b>"}));
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextStyle style = leftTop(40);
    style.minPixelSize = 10;
    // At 40 px: 4 CJK characters a line, 10 lines of 50 px; only at 20 px do
    // they fit in 100 × 125 (5 lines of 8 × 25 px).
    std::string text;
    for (int i = 0; i < 40; ++i) text += "字";
    TextLayout layout = layoutText(text, style, {160, 125}, metrics);
    ASSERT_FALSE(layout.runs.empty());
    // The largest size that fits: at 21 px a line holds 7 characters, which makes 6 lines of 26
    // px, 156 in all, while 20 px gives exactly 125.
    EXPECT_EQ(layout.runs[0].pixelSize, 20);
    EXPECT_LE(layout.size.y, 125);

    style.minPixelSize = 30;  // cannot fit: stops at the minimum
    layout = layoutText(text, style, {160, 125}, metrics);
    // At 30 px there are 5 characters a line and 8 lines of 37 px, 296 in all, so the text still
    // overflows.
    EXPECT_EQ(layout.runs[0].pixelSize, 30);

    style.minPixelSize = 0;  // no best fit: overflows at the set size
    layout = layoutText(text, style, {160, 125}, metrics);
    EXPECT_EQ(layout.runs[0].pixelSize, 40);
    EXPECT_GT(layout.size.y, 125);
}

TEST_F(TextLayoutTest, LongChineseTextNeverSplitsACharacter) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += i % 7 == 6 ? "，" : i % 11 == 10 ? "ab " : "谜";
    // These are the first two bytes of a three-byte character. validUtf8 rejects them as they
    // stand, so they must not reach a run or the plain text unchanged.
    text += "<b>结束</b>\xE4\xBD";  // a cut-off character at the end
    // 20 px holds a single wide character, too little to keep a comma with the one before it; 35
    // and 47 are not whole multiples of a character's width.
    for (float width : {20.0f, 35.0f, 47.0f, 130.0f}) {
        TextLayout layout = layoutText(text, leftTop(), {width, 5000}, metrics);
        ASSERT_GT(layout.runs.size(), 1u);
        for (const TextRun& r : layout.runs) EXPECT_TRUE(validUtf8(r.text)) << width << ": " << r.text;
    }
    EXPECT_TRUE(validUtf8(plainText(text)));
}

TEST_F(TextLayoutTest, EmptyTextLaysOutNothing) {
    EXPECT_TRUE(layoutText("", leftTop(), {100, 100}, metrics).runs.empty());
    // A matched pair of tags around nothing must not leave an empty run behind.
    EXPECT_TRUE(layoutText("<b></b>", leftTop(), {100, 100}, metrics).runs.empty());
}

}  // namespace
}  // namespace engine
