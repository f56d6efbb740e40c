// PNG through libpng itself rather than SDL2_image: rows are read one at a
// time and shrunk to the fit as they come, so a 4096 x 4096 icon never holds
// its 64 MB of full-size pixels, and the budget is asked between rows.
#include "engine/res/picture_decoders.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct PngDecode {
    std::string_view bytes;
    std::size_t at = 0;
    std::string message;
    std::optional<PictureShrinker> shrinker;
    std::vector<std::uint8_t> pixels;  // a row; every row of an interlaced picture
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngDecode() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void fail(png_structp png, png_const_charp message) {
    static_cast<PngDecode*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, std::size_t length) {
    auto* d = static_cast<PngDecode*>(png_get_io_ptr(png));
    if (length > d->bytes.size() - d->at) png_error(png, "the file ends early");
    std::memcpy(out, d->bytes.data() + d->at, length);
    d->at += length;
}

}  // namespace

DecodedImage decodePng(std::string_view bytes, const ImageHeader& header, const PictureFit& fit,
                       DecodeBudget& budget) {
    DecodedImage result;
    const auto d = std::make_unique<PngDecode>();
    d->bytes = bytes;
    d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, d.get(), fail, ignoreWarning);
    if (d->png) d->info = png_create_info_struct(d->png);
    if (!d->info) {
        result.error = "cannot decode: out of memory";
        return result;
    }
    png_structp png = d->png;
    png_infop info = d->info;
    if (setjmp(png_jmpbuf(png))) {
        result.error = "cannot decode: " + d->message;
        return result;
    }
    png_set_read_fn(png, d.get(), readBytes);
    png_read_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    if (width != header.width || height != header.height) {
        result.error = sizeMismatch(width, height, header);
        return result;
    }
    // Every kind of PNG as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != stride) {
        result.error = "cannot decode: unexpected row layout";
        return result;
    }
    d->shrinker.emplace(PictureSize{width, height}, fittedSize(width, height, fit));
    // An interlaced picture's rows are whole only after the last pass.
    d->pixels.resize(passes > 1 ? stride * static_cast<std::size_t>(height) : stride);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            if (!budget.goOn()) {
                result.error = budget.why();
                return result;
            }
            std::uint8_t* row = d->pixels.data() + (passes > 1 ? stride * static_cast<std::size_t>(y) : 0);
            png_read_row(png, row, nullptr);
            if (passes == 1) d->shrinker->addRow(row);
        }
    }
    if (passes > 1)
        for (int y = 0; y < height; ++y) d->shrinker->addRow(d->pixels.data() + stride * static_cast<std::size_t>(y));
    const PictureSize size = d->shrinker->size();
    result.image = ImageData::make(size.width, size.height, d->shrinker->take());
    return result;
}

}  // namespace engine
