#pragma once
// JPEG files for the picture tests: a picture of one colour, made with
// SDL_image; and one made byte by byte, a progressive grey picture of any
// size whose scans are all empty (each only its 10-byte header), the shape of
// a file that asks a decoder for a pass over every block per scan, 200,000
// times in 2 MB.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace testing_support {

inline std::string SolidJpeg(int w, int h, Uint8 r = 20, Uint8 g = 90, Uint8 b = 200) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    std::string buffer(static_cast<std::size_t>(w) * h / 4 + 64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SaveJPG_RW(surface, out, 0, 90);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

inline std::string EmptyScansJpeg(int width, int height, int scans) {
    auto put16 = [](std::string& out, int v) {
        out += static_cast<char>((v >> 8) & 0xFF);
        out += static_cast<char>(v & 0xFF);
    };
    std::string out("\xFF\xD8", 2);
    out += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');  // one quantisation table of ones
    out += std::string("\xFF\xC2\x00\x0B\x08", 5);                            // progressive frame, 8 bits
    put16(out, height);
    put16(out, width);
    out += std::string("\x01\x01\x11\x00", 4);  // one component, 1 x 1 sampling, table 0
    // A DC Huffman table of one code of one bit, for symbol 0.
    out += std::string("\xFF\xC4\x00\x14\x00\x01", 6) + std::string(15, '\0') + std::string(1, '\0');
    const std::string scan("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00", 10);  // DC first, no data
    out.reserve(out.size() + scan.size() * static_cast<std::size_t>(scans) + 2);
    for (int i = 0; i < scans; ++i) out += scan;
    out += std::string("\xFF\xD9", 2);
    return out;
}

}  // namespace testing_support
