#pragma once
// The PNG and JPEG decoders behind decodePicture (picture_decode.h): libpng
// and libjpeg called directly, row by row, so that a picture is shrunk to its
// fit while it is decoded (a JPEG already by libjpeg's DCT scaling) and its
// work is bounded by the budget. Both check that the file's own header gives
// the size `header` said.
#include "engine/res/decode_budget.h"
#include "engine/res/picture_decode.h"
#include "engine/res/picture_fit.h"

#include <string_view>

namespace engine {

DecodedImage decodePng(std::string_view bytes, const ImageHeader& header, const PictureFit& fit, DecodeBudget& budget);
DecodedImage decodeJpeg(std::string_view bytes, const ImageHeader& header, const PictureFit& fit,
                        DecodeBudget& budget);

// The error for a decode whose header disagrees with the one read first.
std::string sizeMismatch(int width, int height, const ImageHeader& header);

}  // namespace engine
