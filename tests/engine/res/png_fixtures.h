#pragma once
// PNG files made byte by byte for the picture tests: real, decodable files of
// any size (all black, 8-bit grey, one fixed-Huffman deflate block of long
// runs, so a 12000 x 12000 picture is under 1 MB) and the 67-byte "bomb"
// whose header claims 65535 x 65535. No image library is needed to make them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace testing_support {

namespace png_detail {

inline std::uint32_t crc32(const std::string& bytes, std::size_t from = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

inline void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string typed = type + data;
    out += typed;
    put32(out, crc32(typed));
}

inline std::string header(std::uint32_t width, std::uint32_t height, char colourType, char depth) {
    std::string ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr += depth;
    ihdr += colourType;
    ihdr += std::string(3, '\0');  // deflate, adaptive filters, not interlaced
    return ihdr;
}

// Deflate's bit order: fields least significant bit first, Huffman codes most significant first.
class BitWriter {
public:
    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bit((value >> i) & 1);
    }
    void code(std::uint32_t value, int length) {
        for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1);
    }
    std::string finish() {
        if (used_) out_ += static_cast<char>(current_);
        return out_;
    }

private:
    void bit(std::uint32_t b) {
        current_ |= static_cast<std::uint8_t>(b << used_);
        if (++used_ == 8) {
            out_ += static_cast<char>(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::string out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// A zlib stream of `count` zero bytes: one literal 0, then copies of 258
// bytes at distance 1, then literals for the rest.
inline std::string zlibZeros(std::uint64_t count) {
    BitWriter w;
    w.bits(1, 1);  // final block
    w.bits(1, 2);  // fixed Huffman codes
    auto literalZero = [&] { w.code(0x30, 8); };
    if (count > 0) literalZero();
    std::uint64_t left = count > 0 ? count - 1 : 0;
    for (; left >= 258; left -= 258) {
        w.code(0xC5, 8);  // length 258 (code 285)
        w.code(0, 5);     // distance 1
    }
    for (; left > 0; --left) literalZero();
    w.code(0, 7);  // end of block
    std::string stream = "\x78\x01";
    stream += w.finish();
    const std::uint32_t a = 1, b = static_cast<std::uint32_t>(count % 65521);
    put32(stream, (b << 16) | a);
    return stream;
}

}  // namespace png_detail

// A black width x height picture, 8-bit grey.
inline std::string BlackPng(std::uint32_t width, std::uint32_t height) {
    using namespace png_detail;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header(width, height, 0, 8));
    chunk(png, "IDAT", zlibZeros(static_cast<std::uint64_t>(height) * (1 + width)));
    chunk(png, "IEND", "");
    return png;
}

// 67 bytes whose header claims a 65535 x 65535 colour picture.
inline std::string BombPng() {
    using namespace png_detail;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header(65535, 65535, 6, 8));
    chunk(png, "IDAT", std::string("\x78\x9c\x63\x60\x00\x00\x00\x02\x00\x01", 10));
    chunk(png, "IEND", "");
    return png;
}

}  // namespace testing_support
