#pragma once
// Helpers for the audio tests: a capture of the engine log, a fresh folder,
// and writers of small sound files (WAV and the headers of an Ogg Vorbis file).
#include "engine/core/log.h"

#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio_test {

using testing_support::LogCapture;
using testing_support::ScratchDir;

inline void put16(std::string& s, unsigned v) {
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}
inline void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}
inline void put64(std::string& s, std::uint64_t v) {
    put32(s, static_cast<std::uint32_t>(v));
    put32(s, static_cast<std::uint32_t>(v >> 32));
}

struct WavSpec {
    int rate = 8000;
    int channels = 1;
    int frames = 4000;
    bool extraChunk = false;         // an odd-sized chunk before the data, padded
    std::uint32_t claimedBytes = 0;  // nonzero: the size the data chunk claims
};

// A 16-bit PCM WAV file of silence (a quiet tone would change nothing here).
inline std::string wavBytes(const WavSpec& w) {
    std::string body = "WAVE";
    body += "fmt ";
    put32(body, 16);
    put16(body, 1);
    put16(body, static_cast<unsigned>(w.channels));
    put32(body, static_cast<std::uint32_t>(w.rate));
    put32(body, static_cast<std::uint32_t>(w.rate * w.channels * 2));
    put16(body, static_cast<unsigned>(w.channels * 2));
    put16(body, 16);
    if (w.extraChunk) {
        body += "LIST";
        put32(body, 3);
        body += "abc";
        body += '\0';
    }
    std::uint32_t bytes = static_cast<std::uint32_t>(w.frames * w.channels * 2);
    body += "data";
    put32(body, w.claimedBytes ? w.claimedBytes : bytes);
    body += std::string(bytes, '\0');
    std::string file = "RIFF";
    put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// An Ogg page with one packet.
inline std::string oggPage(std::uint64_t granule, const std::string& packet, unsigned char flags) {
    std::string p = "OggS";
    p += '\0';
    p += char(flags);
    put64(p, granule);
    put32(p, 1);  // stream serial
    put32(p, 0);  // page number (not checked here)
    put32(p, 0);  // checksum (not checked here)
    p += char(1);
    p += char(packet.size());
    return p + packet;
}

// The first page of a Vorbis stream (the identification header), a page of
// "audio" and a last page whose granule position is the stream's length.
inline std::string oggVorbisBytes(int rate, std::uint64_t samples, bool vorbis = true) {
    std::string id;
    id += char(1);
    id += vorbis ? "vorbis" : "theora";
    put32(id, 0);
    id += char(2);
    put32(id, static_cast<std::uint32_t>(rate));
    put32(id, 0);
    put32(id, 128000);
    put32(id, 0);
    id += char(0xb8);
    id += char(1);
    return oggPage(0, id, 2) + oggPage(samples / 2, std::string(100, 'x'), 0) +
           oggPage(samples, std::string(100, 'y'), 4);
}

inline std::filesystem::path writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace audio_test
