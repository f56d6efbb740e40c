// Pictures from outside are sized from their header before any decoding:
// too large a file or picture, or bytes that are no PNG or JPEG, are refused
// without spending memory on them; what passes decodes as its header said.
#include "engine/res/image_header.h"
#include "engine/res/resources.h"
#include "tests/engine/res/jpeg_fixtures.h"
#include "tests/engine/res/png_fixtures.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::BlackPng;
using testing_support::BombPng;

using testing_support::SolidJpeg;

// One table serves both outcomes: a case whose format is null expects no header at all, and any
// other expects exactly that format and size.
TEST(ImageHeader, SizeIsReadFromTheHeaderAlone) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* format;  // nullptr: no size
        int width, height;
    };
    const std::string png = BlackPng(7, 3);
    const std::string jpeg = SolidJpeg(33, 17);
    // A PNG's size ends at byte 24: 8 bytes of signature, 4 of chunk length, 4 of chunk type, then
    // 4 each for width and height. So 24 bytes are enough to read 7 x 3, while 23 cut the last
    // byte of the height and must give nothing.
    const Case cases[] = {
        {"png", png, "PNG", 7, 3},
        {"bomb", BombPng(), "PNG", 65535, 65535},
        {"png header only", png.substr(0, 24), "PNG", 7, 3},
        {"png cut in its header", png.substr(0, 23), nullptr, 0, 0},
        {"jpeg", jpeg, "JPG", 33, 17},
        {"jpeg cut before its frame header", jpeg.substr(0, 20), nullptr, 0, 0},
        {"png of zero width", BlackPng(0, 3), nullptr, 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", nullptr, 0, 0},
        {"text", "not a picture", nullptr, 0, 0},
        {"empty", "", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto header = engine::readImageHeader(c.bytes);
        // A mismatch here ends the whole test, so the lines below never dereference an empty
        // result. The cases that rightly have no header leave through the continue, before their
        // null format reaches a string comparison.
        ASSERT_EQ(header.has_value(), c.format != nullptr);
        if (!header) continue;
        EXPECT_STREQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

TEST(ImageLimits, PicturesOverALimitAreRefusedBeforeDecoding) {
    engine::ImageLimits limits;  // 4096 x 4096, 2 MB
    struct Case {
        const char* name;
        std::string bytes;
        const char* refusal;  // nullptr: decodes
    };
    // The cut at 40 bytes keeps the signature (8) and the complete IHDR chunk (25), then 7 bytes
    // of the IDAT chunk. The size therefore reads as 64 x 64 and passes the limits, and the
    // refusal has to come from the decoder. The oversized file is 2 * 1024 * 1024 + 1 = 2097153
    // bytes, one past the limit.
    const Case cases[] = {
        {"at the size limit", BlackPng(4096, 2), nullptr},
        {"one pixel too wide", BlackPng(4097, 2), "4097 x 2 pixels, over the limit of 4096 x 4096"},
        {"one pixel too high", BlackPng(2, 4097), "2 x 4097 pixels"},
        {"bomb", BombPng(), "65535 x 65535 pixels"},
        {"12000 x 12000", BlackPng(12000, 12000), "12000 x 12000 pixels"},
        {"file over 2 MB", std::string(2 * 1024 * 1024 + 1, '\0'), "2097153 bytes, over the limit of 2097152"},
        {"jpeg", SolidJpeg(40, 30), nullptr},
        {"not a picture", "GIF89a\x10\x00\x10\x00", "not a PNG or JPEG"},
        {"damaged after its header", BlackPng(64, 64).substr(0, 40), "cannot decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own capture, made before the decode, so an error logged by an earlier
        // case is not taken for this one's.
        testing_support::LogCapture log;
        auto image = engine::decodeImageBytes(c.bytes, limits, "test picture");
        if (!c.refusal) {
            ASSERT_NE(image, nullptr);
            // Four bytes a pixel with no row padding: 4096 x 2 must give 32768 bytes.
            EXPECT_EQ(static_cast<std::size_t>(image->width) * image->height * 4, image->rgba.size());
            EXPECT_TRUE(log.at(spdlog::level::err).empty());
        } else {
            EXPECT_EQ(image, nullptr);
            EXPECT_TRUE(log.anyAt(spdlog::level::err, "image test picture refused: " + std::string(c.refusal)))
                << (log.at(spdlog::level::err).empty() ? "(nothing logged)" : log.at(spdlog::level::err)[0]);
        }
    }
}

TEST(ImageLimits, TheLimitsAreASetting) {
    // The fields are greatest width, greatest height and greatest file size in bytes. Each refused
    // call below breaks just one of them, so a limit that is ignored shows up by itself.
    engine::ImageLimits small{16, 8, 4096};
    EXPECT_NE(engine::decodeImageBytes(BlackPng(16, 8), small, "x"), nullptr);
    EXPECT_EQ(engine::decodeImageBytes(BlackPng(17, 8), small, "x"), nullptr);
    EXPECT_EQ(engine::decodeImageBytes(BlackPng(16, 9), small, "x"), nullptr);
    // The picture is exactly as large as this limit allows, but its file is 281 bytes, so only the
    // limit of 100 bytes can refuse it.
    EXPECT_EQ(engine::decodeImageBytes(BlackPng(4096, 8), engine::ImageLimits{4096, 8, 100}, "x"), nullptr);
}

}  // namespace
