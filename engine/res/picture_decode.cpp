/*
 * Runs the checks from cheapest to dearest: the byte count, then the header, then the size it
 * claims, and after those the decoder for the format found. Refusals travel as text in
 * DecodedImage, so decodePicture itself logs nothing and decodeImageBytes adds the log line.
 */
#include "engine/res/picture_decode.h"

#include "engine/core/log.h"
#include "engine/res/picture_decoders.h"

#include <cstring>

namespace engine {

std::string sizeMismatch(int width, int height, const ImageHeader& header) {
    return fmt::format("decoded as {} x {}, its header said {} x {}", width, height, header.width, header.height);
}

DecodedImage decodePicture(std::string_view bytes, const ImageLimits& limits, const PictureFit& fit,
                           const std::atomic<bool>* cancel) {
    DecodedImage result;
    if (bytes.size() > limits.maxFileBytes) {
        result.error = fmt::format("{} bytes, over the limit of {}", bytes.size(), limits.maxFileBytes);
        return result;
    }
    const auto header = readImageHeader(bytes);
    if (!header) {
        result.error = "not a PNG or JPEG picture with a readable size";
        return result;
    }
    if (header->width > limits.maxWidth || header->height > limits.maxHeight) {
        result.error = fmt::format("{} x {} pixels, over the limit of {} x {}", header->width, header->height,
                                   limits.maxWidth, limits.maxHeight);
        return result;
    }
    // Decoded as the format whose header was checked, never as another one.
    DecodeBudget budget(limits, cancel);
    // The header reader gives "PNG" or "JPG" and nothing else, so whatever is not PNG here is
    // JPEG. The text is compared because format is a plain char pointer.
    if (std::strcmp(header->format, "PNG") == 0) return decodePng(bytes, *header, fit, budget);
    return decodeJpeg(bytes, *header, fit, budget);
}

std::shared_ptr<const ImageData> decodeImageBytes(std::string_view bytes, const ImageLimits& limits,
                                                  std::string_view what, const PictureFit& fit) {
    DecodedImage decoded = decodePicture(bytes, limits, fit);
    // A null image is the sign of refusal; the error text is read just then.
    if (!decoded.image) log().error("image {} refused: {}", what, decoded.error);
    return std::move(decoded.image);
}

}  // namespace engine
