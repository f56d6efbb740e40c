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

// Largest picture and file accepted from outside; a setting of whoever decodes.
struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    std::size_t maxFileBytes = 2 * 1024 * 1024;
};

}  // namespace engine
