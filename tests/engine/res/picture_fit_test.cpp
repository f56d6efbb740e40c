// A picture is kept at the size it is used at: decoded with a fit, a 4096 x
// 4096 PNG or JPEG comes out no larger than the fit (aspect kept, colour
// kept), shrunk as it is decoded; without one, or when it is smaller, it is
// kept as it is. Every kind of PNG decodes to the pixels SDL_image gives.
#include "engine/res/picture_decode.h"
#include "engine/res/picture_fit.h"
#include "tests/engine/res/jpeg_fixtures.h"
#include "tests/engine/res/png_fixtures.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>

namespace picture_fit_test {
namespace {

using testing_support::BlackPng;
using testing_support::SolidJpeg;

// Checks the size, the buffer length and the colour of each decoded picture against its case. The
// default limits apply, and 4096 x 4096 is the largest picture they let through.
TEST(PictureFit, APictureIsKeptNoLargerThanItsFit) {
    struct Case {
        const char* name;
        std::string bytes;
        engine::PictureFit fit;
        int width, height;
        int r, g, b;  // its colour
    };
    // The tighter side of the fit sets the scale for both: 4096 x 1024 in 120 x 120 scales by 120
    // / 4096, giving 120 x 30. A zero leaves that side free, so 1000 x 4000 with a height of 100
    // becomes 25 x 100. An empty fit changes nothing.
    const Case cases[] = {
        {"4096 png", BlackPng(4096, 4096), {120, 120}, 120, 120, 0, 0, 0},
        {"4096 jpeg", SolidJpeg(4096, 4096), {120, 120}, 120, 120, 20, 90, 200},
        {"wide jpeg", SolidJpeg(4096, 1024), {120, 120}, 120, 30, 20, 90, 200},
        {"tall png, width free", BlackPng(1000, 4000), {0, 100}, 25, 100, 0, 0, 0},
        {"jpeg just over its fit", SolidJpeg(130, 130), {120, 120}, 120, 120, 20, 90, 200},
        {"smaller than its fit", BlackPng(100, 50), {120, 120}, 100, 50, 0, 0, 0},
        {"no fit", SolidJpeg(640, 480), {}, 640, 480, 20, 90, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::DecodedImage decoded = engine::decodePicture(c.bytes, engine::ImageLimits{}, c.fit);
        ASSERT_NE(decoded.image, nullptr) << decoded.error;
        const engine::ImageData& image = *decoded.image;
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        // Samples the first, middle and last pixel. Half the buffer is the start of a pixel only
        // when the pixel count is even, as in all these cases: 25 x 100 has 10000 bytes, and 5000
        // is pixel 1250. A new case with an odd count would read its channels shifted.
        for (std::size_t at : {std::size_t{0}, image.rgba.size() / 2, image.rgba.size() - 4}) {
            // JPEG is lossy, so colours may be off by 3, but alpha must be exactly opaque.
            EXPECT_NEAR(image.rgba[at], c.r, 3);
            EXPECT_NEAR(image.rgba[at + 1], c.g, 3);
            EXPECT_NEAR(image.rgba[at + 2], c.b, 3);
            EXPECT_EQ(image.rgba[at + 3], 255);
        }
    }
}

TEST(PictureFit, TheShrinkerAveragesBoxesWeightedByAlpha) {
    // 4 x 2 to 2 x 1: each kept pixel is a 2 x 2 box.
    const std::uint8_t rows[2][16] = {
        {255, 0, 0, 255, 0, 0, 255, 0, /**/ 10, 20, 30, 255, 30, 40, 50, 255},
        {255, 0, 0, 255, 0, 0, 255, 0, /**/ 10, 20, 30, 255, 30, 40, 50, 255},
    };
    // Source size first, then the kept size. Rows go in from top to bottom, and the result is
    // taken after the last one.
    engine::PictureShrinker shrinker({4, 2}, {2, 1});
    for (const auto& row : rows) shrinker.addRow(row);
    // In the left box two opaque reds and two clear blues have alpha 510 in total: 510 / 4 =
    // 127.5, rounded to 128, and red is 2 * 255 * 255 / 510 = 255. The right box is opaque, so its
    // channels are plain means, such as (10 + 30) / 2 = 20.
    const std::vector<std::uint8_t> kept = shrinker.take();
    // The transparent blue lends no colour, only its transparency.
    EXPECT_EQ(kept, (std::vector<std::uint8_t>{255, 0, 0, 128, 20, 30, 40, 255}));
    // 5000 x 1 scaled by 120 / 5000 would be 0.024 pixels high, which has to become 1 and not 0.
    EXPECT_EQ(engine::fittedSize(4096, 4096, {120, 120}).width, 120);
    EXPECT_EQ(engine::fittedSize(5000, 1, {120, 120}).height, 1) << "never below one pixel";
}

// A PNG of `colourType` and `depth` (8 or 16), interlaced or not, with a
// pattern in every channel, written by libpng.
std::string PatternPng(int w, int h, int colourType, int depth, bool interlaced) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The address of the string travels as libpng's io pointer, because a lambda passed as a plain
    // function pointer cannot capture it.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, std::size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, depth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before png_write_info, which writes it out ahead of the pixels.
    // Its 16 entries match the % 16 that picks the indices below.
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        for (int i = 0; i < 16; ++i)
            palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 8), static_cast<png_byte>(i * 5)};
        png_set_PLTE(png, info, palette, 16);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const int bytes = depth / 8;
    std::vector<png_byte> row(static_cast<std::size_t>(w) * channels * bytes);
    // Gives 7 passes for Adam7 and 1 otherwise. The caller must hand over every full row again in
    // each pass, and libpng picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c)
                    for (int k = 0; k < bytes; ++k) {
                        // The k term makes the two bytes of a 16-bit sample differ, so a decoder
                        // that keeps the wrong one is caught. For x 1, y 2, c 1, k 1 the value is
                        // 7 + 26 + 50 + 91 = 174.
                        const int v = colourType == PNG_COLOR_TYPE_PALETTE ? (x + y) % 16 : (x * 7 + y * 13 + c * 50 + k * 91) % 256;
                        row[(static_cast<std::size_t>(x) * channels + c) * bytes + k] = static_cast<png_byte>(v);
                    }
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The reference decode. The 1 lets SDL_image close the stream, and a failed load returns no
// pixels, which cannot equal a real picture.
std::vector<std::uint8_t> SdlImageRgba(const std::string& bytes) {
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's rows may be padded, so each is found by its pitch and only its w * 4 bytes
        // of pixels are copied.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        pixels.insert(pixels.end(), row, row + static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

TEST(PictureFit, EveryKindOfPngDecodesAsSdlImageDecodesIt) {
    struct Kind {
        const char* name;
        int colourType, depth;
    };
    const Kind kinds[] = {
        {"grey", PNG_COLOR_TYPE_GRAY, 8},          {"grey 16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8}, {"rgb", PNG_COLOR_TYPE_RGB, 8},
        {"rgb 16", PNG_COLOR_TYPE_RGB, 16},        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8},
    };
    for (const Kind& kind : kinds) {
        // Both layouts come from the same pattern, so interlacing is the only difference between
        // the two files.
        for (bool interlaced : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (interlaced ? ", interlaced" : ""));
            const std::string bytes = PatternPng(37, 23, kind.colourType, kind.depth, interlaced);
            const engine::DecodedImage decoded = engine::decodePicture(bytes, engine::ImageLimits{});
            ASSERT_NE(decoded.image, nullptr) << decoded.error;
            EXPECT_EQ(decoded.image->rgba, SdlImageRgba(bytes));
            // Shrunk, an interlaced picture gives what the same one not interlaced gives.
            const auto small = engine::decodePicture(bytes, engine::ImageLimits{}, {10, 10});
            // Interlaced rows are complete only after the last pass, so shrinking them must still
            // average finished pixels. The width is the tighter side, 10 / 37 against 10 / 23, and
            // so comes out as exactly 10.
            const auto plain = engine::decodePicture(PatternPng(37, 23, kind.colourType, kind.depth, false),
                                                     engine::ImageLimits{}, {10, 10});
            ASSERT_NE(small.image, nullptr);
            EXPECT_EQ(small.image->width, 10);
            EXPECT_EQ(small.image->rgba, plain.image->rgba);
        }
    }
}

}  // namespace
}  // namespace picture_fit_test
