/*
 * Works out a sound's length from a few header fields, without decoding samples.
 * readSoundFileInfo() checks the first 12 bytes and hands the open stream and file size to the WAV
 * or the Ogg reader. Each reader seeks to absolute positions, so it does not matter where the
 * previous read stopped. A failure at any stage sets the error text and returns nullopt.
 */
#include "engine/audio/sound_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Built byte by byte, so the result does not depend on the host's byte order or on the alignment
// of p.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint64_t le64(const unsigned char* p) { return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32; }

// RIFF/WAVE: walk the chunks for "fmt " and "data"; the length is the data
// size over the byte rate, so compressed WAV formats are measured too.
std::optional<SoundFileInfo> readWav(std::ifstream& in, std::uintmax_t fileSize, std::string& error) {
    SoundFileInfo info;
    std::uint32_t byteRate = 0;
    bool haveFormat = false;
    // The first chunk follows the 12 bytes of "RIFF", the file size and "WAVE".
    std::uintmax_t at = 12;
    // Each step moves forward by at least the 8 header bytes, so the walk ends even when every
    // chunk claims size 0.
    while (at + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        std::uint32_t size = le32(head + 4);
        std::uintmax_t body = at + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
                error = "a WAV format chunk is too short";
                return std::nullopt;
            }
            info.channels = le16(fmt + 2);
            info.sampleRate = static_cast<int>(le32(fmt + 4));
            byteRate = le32(fmt + 8);
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat) {
                error = "WAV data comes before its format";
                return std::nullopt;
            }
            // A rate too large for int has turned negative in the cast above and is refused here.
            // The byte rate is the divisor below, so it must not be 0.
            if (info.channels <= 0 || info.sampleRate <= 0 || byteRate == 0) {
                error = "the WAV format has no channels, rate or byte rate";
                return std::nullopt;
            }
            // A streamed or cut-off file may claim more data than it holds.
            std::uintmax_t bytes = std::min<std::uintmax_t>(size, fileSize - body);
            // For example, 176400 bytes at 88200 bytes per second last 2 seconds. The loop
            // condition keeps body within the file, so the subtraction above cannot wrap.
            info.seconds = static_cast<double>(bytes) / byteRate;
            return info;
        }
        // A chunk of size 5 with its body at 20 puts the next header at 26. The sum is done in the
        // wide type, so a huge claimed size ends the loop instead of wrapping round.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = "a WAV file without a data chunk";
    return std::nullopt;
}

// Ogg Vorbis: the sample rate from the identification header in the first
// page; the length from the granule position (samples) of the last page.
std::optional<SoundFileInfo> readOgg(std::ifstream& in, std::uintmax_t fileSize, std::string& error) {
    std::vector<unsigned char> first(static_cast<std::size_t>(std::min<std::uintmax_t>(fileSize, 4096)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(first.data()), static_cast<std::streamsize>(first.size()));
    if (first.size() < 27) {
        error = "an Ogg file too short for a page";
        return std::nullopt;
    }
    std::size_t segments = first[26];
    // The fixed page header is 27 bytes and its last byte counts the segment table entries that
    // follow; with one entry the packet starts at 28.
    std::size_t packet = 27 + segments;
    // The sample rate ends at packet + 15, so this bound also covers the channel and rate reads
    // below.
    if (packet + 16 > first.size() || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6) != 0) {
        error = "an Ogg file that is not Vorbis";
        return std::nullopt;
    }
    SoundFileInfo info;
    info.channels = first[packet + 11];
    info.sampleRate = static_cast<int>(le32(&first[packet + 12]));
    if (info.channels <= 0 || info.sampleRate <= 0) {
        error = "a Vorbis header without channels or rate";
        return std::nullopt;
    }

    std::uintmax_t tailSize = std::min<std::uintmax_t>(fileSize, 65536);
    std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
    // A short first read leaves the stream in a failed state, in which the seek would do nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) {
        error = "cannot read the end of the Ogg file";
        return std::nullopt;
    }
    // Searches backwards so that the first match is the last page. Starting 14 bytes before the
    // end leaves room for the 8-byte position at offset 6. The index is unsigned, so the loop must
    // leave at 0 before the decrement.
    for (std::size_t i = tail.size() >= 14 ? tail.size() - 14 : 0;; --i) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0) {
            std::uint64_t granule = le64(&tail[i + 6]);
            // All bits set is Ogg's mark for a page on which no packet ends, not a sample count.
            if (granule == ~std::uint64_t{0}) {
                error = "the last Ogg page has no position";
                return std::nullopt;
            }
            // A position of 88200 at 44100 samples per second gives 2 seconds.
            info.seconds = static_cast<double>(granule) / info.sampleRate;
            return info;
        }
        if (i == 0) break;
    }
    error = "no Ogg page at the end of the file";
    return std::nullopt;
}

}  // namespace

std::optional<SoundFileInfo> readSoundFileInfo(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // When file_size fails it returns the largest value, so ec has to be checked before size is
    // used.
    if (ec || !in) {
        error = "cannot read the file";
        return std::nullopt;
    }
    std::array<unsigned char, 12> magic{};
    if (size < 12 || !in.read(reinterpret_cast<char*>(magic.data()), 12)) {
        error = "too short for a sound file";
        return std::nullopt;
    }
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
        return readWav(in, size, error);
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return readOgg(in, size, error);
    error = "neither a WAV nor an Ogg file";
    return std::nullopt;
}

}  // namespace engine
