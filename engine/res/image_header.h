#pragma once
// The size a picture file says it has, read from its header before anything
// is decoded, so a file that claims a huge picture is refused before any
// memory is spent on it. PNG and JPEG only: the formats whose header names
// the size the decoder will allocate.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

struct ImageHeader {
    const char* format;  // "PNG" or "JPG", the decoder's name for it
    int width;
    int height;
};

// Nothing when the bytes are not a PNG or JPEG whose header gives a size.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

// Largest picture and file accepted from outside, and the most work one
// decode may take; a setting of whoever decodes. A small file can still ask
// for a lot of work (a progressive JPEG of 200,000 empty scans, each a pass
// over every block), so the scans and the decoding thread's CPU time are
// bounded too, as is the decoder's working memory besides the result.
struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    std::size_t maxFileBytes = 2 * 1024 * 1024;
    int maxScans = 100;                           // a JPEG's; good encoders write about 10
    double maxCpuSeconds = 3;                     // of the decoding thread
    std::size_t maxWorkingBytes = 56 * 1024 * 1024;  // a 4096 x 4096 progressive 4:2:0 JPEG fits
};

}  // namespace engine
