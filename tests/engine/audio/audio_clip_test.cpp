// Clips load from their file's header alone (no audio device needed), are
// named by the last part of their resource path, and bad files are refused
// with a message.
#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/res/resources.h"

#include <gtest/gtest.h>

namespace {

using audio_test::LogCapture;
using audio_test::ScratchDir;
using audio_test::WavSpec;
using audio_test::writeFile;

// Writes small sound files into a scratch folder and loads them back, first straight through
// AudioClip::load and then through Resources, which turns a resource path into a file. Good files
// are checked for length and name, bad ones for a null result and a logged reason. No audio system
// is created, so lengths must come from the file's bytes.
TEST(AudioClipTest, LengthComesFromTheHeader) {
    ScratchDir dir;
    struct Case {
        std::string what;
        std::string bytes;
        // Frames divided by rate, whatever the channel count: 88200 stereo frames at 44100 Hz give
        // 2 s, not 4.
        float seconds;
    };
    // The cut-short case claims 1,000,000 bytes but holds 800 frames; at 8000 Hz the 0.1 s
    // expected follows from what is there, not from the claim.
    const Case cases[] = {
        {"mono 8 kHz", audio_test::wavBytes({8000, 1, 4000}), 0.5f},
        {"stereo 44.1 kHz", audio_test::wavBytes({44100, 2, 88200}), 2.0f},
        {"a padded chunk before the data", audio_test::wavBytes({22050, 1, 11025, true}), 0.5f},
        {"data cut short of its claimed size", audio_test::wavBytes({8000, 1, 800, false, 1'000'000}), 0.1f},
        {"Ogg Vorbis", audio_test::oggVorbisBytes(44100, 66150), 1.5f},
    };
    for (const Case& c : cases) {
        // The extension fits none of the formats, so the content has to tell WAV from Ogg.
        auto clip = engine::AudioClip::load(writeFile(dir.path() / "clip.bin", c.bytes), "clip");
        ASSERT_TRUE(clip) << c.what;
        EXPECT_NEAR(clip->seconds(), c.seconds, 1e-4f) << c.what;
        EXPECT_EQ(clip->name(), "clip");
    }
}

TEST(AudioClipTest, FilesThatAreNotSoundsAreRefusedAndLogged) {
    ScratchDir dir;
    std::string wav = audio_test::wavBytes({});
    // The first 36 bytes are the 12-byte RIFF and WAVE opening plus the 24-byte format chunk, so
    // the cut falls just before "data".
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"text", "this is not a sound at all, only words"},
        {"RIFF without a data chunk", wav.substr(0, 36)},
        {"a WAV whose format has no rate", [&] {
             std::string w = wav;
             // The rate sits at byte 24: 12 for the opening, 8 for the chunk's name and size, 4
             // for format and channels.
             w.replace(24, 4, std::string(4, '\0'));
             return w;
         }()},
        {"Ogg that is not Vorbis", audio_test::oggVorbisBytes(44100, 1000, false)},
    };
    for (const auto& [what, bytes] : cases) {
        // A new capture for each case, since all share one file name and an earlier message would
        // otherwise satisfy the check.
        LogCapture log;
        auto file = writeFile(dir.path() / "bad.wav", bytes);
        EXPECT_EQ(engine::AudioClip::load(file, "bad"), nullptr) << what;
        EXPECT_TRUE(log.contains("cannot load the sound " + file.string())) << what;
    }
    LogCapture log;
    EXPECT_EQ(engine::AudioClip::load(dir.path() / "missing.wav", "missing"), nullptr);
    EXPECT_TRUE(log.contains("cannot read the file"));
}

TEST(AudioClipTest, ResourcesFindClipsByPathAndNameThemByTheLastPart) {
    ScratchDir dir;
    writeFile(dir.path() / "Sounds/bg.wav", audio_test::wavBytes({8000, 1, 16000}));
    writeFile(dir.path() / "Sounds/tap.ogg", audio_test::oggVorbisBytes(48000, 4800));
    engine::Resources resources(dir.path());

    auto bg = resources.loadClip("Sounds/bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->name(), "bg");
    EXPECT_NEAR(bg->seconds(), 2.0f, 1e-4f);
    auto tap = resources.loadClip("Sounds/tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->name(), "tap");
    EXPECT_NEAR(tap->seconds(), 0.1f, 1e-4f);
    // A path that already has its extension finds the same file, and the name still drops it.
    auto explicitExtension = resources.loadClip("Sounds/bg.wav");
    ASSERT_TRUE(explicitExtension);
    EXPECT_EQ(explicitExtension->name(), "bg");

    LogCapture log;
    EXPECT_EQ(resources.loadClip("Sounds/missing"), nullptr);
    EXPECT_TRUE(log.contains("sound resource not found: Sounds/missing"));
    // A path that climbs out of the resource folder is refused with its own message, not reported
    // as missing.
    EXPECT_EQ(resources.loadClip("../outside"), nullptr);
    EXPECT_TRUE(log.contains("resource path refused"));
}

}  // namespace
