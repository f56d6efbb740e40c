#pragma once
// Pictures from bytes: PNG or JPEG to RGBA, checked against ImageLimits
// before and while decoding, and kept no larger than a PictureFit asks.
#include "engine/render/draw_list.h"
#include "engine/res/image_header.h"
#include "engine/res/picture_fit.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct DecodedImage {
    std::shared_ptr<const ImageData> image;  // nullptr when refused or undecodable
    std::string error;                       // why, then
};

// Decodes PNG or JPEG bytes to RGBA after reading the size from the header:
// bytes over the file limit, a picture over the size limits, and bytes that
// are no PNG or JPEG are refused before decoding; a JPEG of more scans than
// the limit, a decode over its CPU time or working memory, and one whose
// `cancel` is set are stopped and refused. The picture kept is shrunk to
// `fit` as it is decoded; the full-size one is never held whole (but for an
// interlaced PNG, whose rows come in seven passes). Logs nothing; safe to
// call on any thread.
DecodedImage decodePicture(std::string_view bytes, const ImageLimits& limits, const PictureFit& fit = {},
                           const std::atomic<bool>* cancel = nullptr);
// The same, logging a refusal (naming `what`).
std::shared_ptr<const ImageData> decodeImageBytes(std::string_view bytes, const ImageLimits& limits,
                                                  std::string_view what, const PictureFit& fit = {});

}  // namespace engine
