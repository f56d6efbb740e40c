// The shipped clips (written by tools/sounds/make_sounds.py): the format the
// mixer expects, a background loop of sensible length whose wrap point does
// not click, and effects that start and end in silence.
#include "shell/sound/sound_controls_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;  // interleaved
    double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};

std::uint32_t le32(const char* p) {
    return std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8 | std::uint8_t(p[2]) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}
std::uint16_t le16(const char* p) { return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8); }

// Reads a PCM WAV file chunk by chunk; empty samples when it is not one.
Wav readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::size_t size = le32(&bytes[at + 4]);
        const char* body = &bytes[at + 8];
        if (at + 8 + size > bytes.size()) break;
        if (id == "fmt " && size >= 16 && le16(body) == 1) {
            wav.channels = le16(body + 2);
            wav.rate = static_cast<int>(le32(body + 4));
            wav.bits = le16(body + 14);
        } else if (id == "data" && wav.bits == 16) {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), body, wav.samples.size() * 2);  // little-endian host
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

std::filesystem::path clipFile(const std::string& resourcePath) {
    return std::filesystem::path(PUZZLES_RESOURCE_DIR) / (resourcePath + ".wav");
}

TEST(SoundClipsTest, EveryClipIsSixteenBitPcmAtTheMixerRate) {
    ASSERT_EQ(SoundClipPaths().size(), 4u);
    for (const auto& path : SoundClipPaths()) {
        SCOPED_TRACE(path);
        Wav wav = readWav(clipFile(path));
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        EXPECT_FALSE(wav.samples.empty());
    }
}

TEST(SoundClipsTest, BackgroundLoopIsShortSmallAndWrapsWithoutAClick) {
    auto file = clipFile("Sounds/bg");
    Wav wav = readWav(file);
    ASSERT_EQ(wav.channels, 1);  // the seam check below reads one channel
    EXPECT_GE(wav.seconds(), 8.0);
    EXPECT_LE(wav.seconds(), 16.0);
    EXPECT_LT(std::filesystem::file_size(file), 1'500'000u);

    // The jump from the last sample back to the first is no larger than the
    // largest step anywhere inside the loop: the wrap is as smooth as the rest.
    int largestStep = 0;
    for (std::size_t i = 1; i < wav.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
    EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep);
}

TEST(SoundClipsTest, EffectsStartAndEndInSilence) {
    for (const char* path : {"Sounds/tap", "Sounds/success", "Sounds/failure"}) {
        SCOPED_TRACE(path);
        Wav wav = readWav(clipFile(path));
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_LE(wav.seconds(), 2.0);
        EXPECT_LE(std::abs(wav.samples.front()), 300);  // under 1% of full scale
        EXPECT_LE(std::abs(wav.samples.back()), 300);
    }
}

}  // namespace
