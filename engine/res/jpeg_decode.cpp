// JPEG through libjpeg(-turbo) itself rather than SDL2_image, for three
// things SDL2_image cannot do: stop between scans (its progress hook counts
// the scans and asks the budget, so a file of 200,000 empty scans is refused
// after the hundredth, and a closing decoder stops a decode at once), decode
// straight at 1/2, 1/4 or 1/8 of the size (an icon of a 4096 x 4096 picture
// never needs the full one) and bound its working memory.
#include "engine/res/picture_decoders.h"

#include <fmt/format.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace engine {

namespace {

struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct JpegProgress {
    jpeg_progress_mgr pub;
    DecodeBudget* budget;
    bool tooManyScans;
};

// libjpeg's errors end the decode: back to decodeJpeg's setjmp.
[[noreturn]] void fail(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (data filled in where the file is short or damaged) are not
// errors: the picture still decodes, as other viewers show it.
void ignoreWarning(j_common_ptr, int) {}

// Called between markers and rows of every scan while the file is read.
void checkBudget(j_common_ptr cinfo) {
    auto* progress = reinterpret_cast<JpegProgress*>(cinfo->progress);
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > progress->budget->limits().maxScans) {
        progress->tooManyScans = true;
    } else if (progress->budget->goOn()) {
        return;
    }
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

// What the decode owns while libjpeg may jump out of it: held behind one
// pointer made before the jump point, so nothing it refers to is a local
// changed after setjmp.
struct JpegDecode {
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    JpegProgress progress{};
    std::optional<PictureShrinker> shrinker;
    std::vector<std::uint8_t> row;
    bool created = false;
    ~JpegDecode() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

// Adobe's CMYK (what Photoshop writes) is stored inverted.
void cmykToRgba(std::vector<std::uint8_t>& row, bool inverted) {
    for (std::size_t i = 0; i + 3 < row.size(); i += 4) {
        unsigned c = row[i], m = row[i + 1], y = row[i + 2], k = row[i + 3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        row[i] = static_cast<std::uint8_t>(c * k / 255);
        row[i + 1] = static_cast<std::uint8_t>(m * k / 255);
        row[i + 2] = static_cast<std::uint8_t>(y * k / 255);
        row[i + 3] = 255;
    }
}

std::string stopped(const JpegDecode& d, const DecodeBudget& budget) {
    if (d.progress.tooManyScans) return fmt::format("more than {} scans", budget.limits().maxScans);
    if (!budget.why().empty()) return budget.why();
    if (d.errors.pub.msg_code == JERR_NO_BACKING_STORE)
        return fmt::format("needs more than {} MB to decode", budget.limits().maxWorkingBytes >> 20);
    return std::string("cannot decode: ") + d.errors.message;
}

}  // namespace

DecodedImage decodeJpeg(std::string_view bytes, const ImageHeader& header, const PictureFit& fit,
                        DecodeBudget& budget) {
    DecodedImage result;
    const auto d = std::make_unique<JpegDecode>();
    jpeg_decompress_struct& cinfo = d->cinfo;
    cinfo.err = jpeg_std_error(&d->errors.pub);
    d->errors.pub.error_exit = fail;
    d->errors.pub.emit_message = ignoreWarning;
    d->progress.pub.progress_monitor = checkBudget;
    d->progress.budget = &budget;
    if (setjmp(d->errors.jump)) {
        result.error = stopped(*d, budget);
        return result;
    }
    jpeg_create_decompress(&cinfo);
    d->created = true;
    // Without a backing store, libjpeg refuses a picture whose buffers would
    // need more than this (a progressive one keeps every coefficient).
    cinfo.mem->max_memory_to_use = static_cast<long>(budget.limits().maxWorkingBytes);
    cinfo.progress = &d->progress.pub;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    const int width = static_cast<int>(cinfo.image_width), height = static_cast<int>(cinfo.image_height);
    if (width != header.width || height != header.height) {
        result.error = sizeMismatch(width, height, header);
        return result;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    // The smallest of libjpeg's scales that still gives every kept pixel.
    const PictureSize kept = fittedSize(width, height, fit);
    unsigned denominator = 8;
    auto scaled = [](int size, unsigned by) { return (static_cast<unsigned>(size) + by - 1) / by; };
    while (denominator > 1 && (scaled(width, denominator) < static_cast<unsigned>(kept.width) ||
                               scaled(height, denominator) < static_cast<unsigned>(kept.height)))
        denominator /= 2;
    cinfo.scale_num = 1;
    cinfo.scale_denom = denominator;
    jpeg_start_decompress(&cinfo);  // a progressive file's scans are all read here

    const PictureSize out{static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height)};
    d->shrinker.emplace(out, PictureSize{std::min(kept.width, out.width), std::min(kept.height, out.height)});
    d->row.resize(static_cast<std::size_t>(out.width) * 4);
    JSAMPROW rows[1] = {d->row.data()};
    while (cinfo.output_scanline < cinfo.output_height) {
        if (!budget.goOn()) {
            result.error = budget.why();
            return result;
        }
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) break;
        if (cmyk) cmykToRgba(d->row, cinfo.saw_Adobe_marker);
        d->shrinker->addRow(d->row.data());
    }
    const PictureSize size = d->shrinker->size();
    result.image = ImageData::make(size.width, size.height, d->shrinker->take());
    return result;
}

}  // namespace engine
