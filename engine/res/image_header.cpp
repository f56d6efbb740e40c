#include "engine/res/image_header.h"

#include <cstdint>

namespace engine {

namespace {

std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::optional<ImageHeader> sized(const char* format, std::uint32_t width, std::uint32_t height) {
    // PNG allows up to 2^31 - 1; zero (a JPEG whose height comes later) tells nothing.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return ImageHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the first chunk, which must be IHDR: width, height.
std::optional<ImageHeader> readPng(std::string_view b) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (b.size() < 24 || b.substr(0, 8) != signature || b.substr(12, 4) != "IHDR") return std::nullopt;
    return sized("PNG", bigEndian(b, 16, 4), bigEndian(b, 20, 4));
}

// Segments from the start of image up to the first frame header (SOF0-15
// but DHT, JPG and DAC), which holds height and width.
std::optional<ImageHeader> readJpeg(std::string_view b) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or image data before any frame header
        const std::uint32_t length = bigEndian(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            return sized("JPG", bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    if (auto png = readPng(bytes)) return png;
    return readJpeg(bytes);
}

}  // namespace engine
