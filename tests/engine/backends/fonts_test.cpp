/*
 * Runs FontService mostly against whatever Chinese font the machine has, so those tests stop early
 * when hasFont() is false. Glyph sizes differ between fonts, so results are compared with each
 * other instead of with fixed pixel counts. A service can be built with no file, with a file that
 * falls back to the system font, or with FileOnly, where a bad file leaves approximate widths and
 * no drawing.
 */
#include "engine/backends/fonts.h"

#include "tests/support/pixel_probe.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

const std::string kChinese = "翻页";
const std::string kLongerChinese = "翻页翻页关卡";

TEST(SystemFontLookup, FindsAFontWithChineseGlyphs) {
    auto face = findSystemCjkFont();
    ASSERT_TRUE(face.has_value());
    EXPECT_TRUE(std::filesystem::exists(face->file)) << face->file;
}

TEST(FontService, MeasuresChineseWithTheSystemFont) {
    FontService fonts;
    ASSERT_TRUE(fonts.hasFont());
    int shortWidth = fonts.width(kChinese, 24, false);
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(fonts.width(kLongerChinese, 24, false), shortWidth);
    // Equality is allowed because a bold face may keep the regular advances.
    EXPECT_GE(fonts.width(kChinese, 24, true), shortWidth);
    EXPECT_GT(fonts.width(kChinese, 48, false), shortWidth);
    // Cached widths must not mix up sizes or weights.
    EXPECT_EQ(fonts.width(kChinese, 24, false), shortWidth);
    EXPECT_EQ(fonts.width("", 24, false), 0);
}

TEST(FontService, MetricsAreConsistentAndGrowWithSize) {
    FontService fonts;
    ASSERT_TRUE(fonts.hasFont());
    FontMetrics m = fonts.metrics(24, false);
    EXPECT_GT(m.ascent, 0);
    EXPECT_GE(m.descent, 0);
    // One pixel of slack covers ascent, descent and line height being rounded separately.
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);
    EXPECT_GT(fonts.metrics(48, false).ascent, m.ascent);
}

TEST(FontService, RenderedRunHasTheMeasuredWidthAndTheFontHeight) {
    FontService fonts;
    ASSERT_TRUE(fonts.hasFont());
    SurfacePtr run = fonts.renderRun(kChinese, 24, false);
    ASSERT_TRUE(run);
    FontMetrics m = fonts.metrics(24, false);
    EXPECT_EQ(run->w, fonts.width(kChinese, 24, false));
    EXPECT_EQ(run->h, m.ascent + m.descent);
    EXPECT_FALSE(fonts.renderRun("", 24, false));
}

TEST(FontService, BadSizesMeasureNothingAndDoNotCrash) {
    FontService fonts;
    // The last size is one past the limit, so the range check is tested at both ends. A bad size
    // gives width 0, not an approximate width.
    for (int size : {0, -3, FontService::kMaxPixelSize + 1}) {
        EXPECT_EQ(fonts.width(kChinese, size, false), 0) << size;
        EXPECT_FALSE(fonts.renderRun(kChinese, size, false)) << size;
    }
}

TEST(FontService, UsesTheFileGiven) {
    auto system = findSystemCjkFont();
    ASSERT_TRUE(system);
    // FileOnly rules out the fallback, so a pass proves that the given file itself was opened.
    FontService fonts(system->file, FontService::Lookup::FileOnly);
    ASSERT_TRUE(fonts.hasFont());
    EXPECT_EQ(fonts.face().file, system->file);
    EXPECT_GT(fonts.width(kChinese, 20, false), 0);
}

TEST(FontService, MissingFileFallsBackToTheSystemFont) {
    FontService fonts("/nonexistent/font.ttf");
    EXPECT_TRUE(fonts.hasFont());
    EXPECT_NE(fonts.face().file, std::filesystem::path("/nonexistent/font.ttf"));
}

TEST(FontService, WithoutAnyFontMeasuresApproximatelyAndDrawsNothing) {
    test::ScratchDir dir;
    std::filesystem::path notAFont = dir.path() / "not-a-font.ttf";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a FontService opens it.
    std::ofstream(notAFont) << "this is not a font";
    for (const auto& file : {std::filesystem::path("/nonexistent/font.ttf"), notAFont}) {
        FontService fonts(file, FontService::Lookup::FileOnly);
        EXPECT_FALSE(fonts.hasFont()) << file;
        ApproximateTextMetrics approx;
        EXPECT_EQ(fonts.width(kLongerChinese, 20, false), approx.width(kLongerChinese, 20, false));
        EXPECT_EQ(fonts.metrics(20, true).ascent, approx.metrics(20, true).ascent);
        EXPECT_FALSE(fonts.renderRun(kChinese, 20, false));
    }
}

TEST(FontService, SeveralServicesShareSdlTtf) {
    // The calls on first below use size 17, which it has not measured before, so a result cached
    // while second was alive cannot answer them.
    auto first = std::make_unique<FontService>();
    {
        FontService second;
        EXPECT_GT(second.width(kChinese, 16, false), 0);
    }
    // The second one's shutdown must not pull SDL_ttf from under the first.
    EXPECT_GT(first->width(kChinese, 17, false), 0);
    EXPECT_TRUE(first->renderRun(kChinese, 17, false));
}

}  // namespace
}  // namespace engine
