// The window's path: SDL2_mixer opened for real on SDL's "dummy" driver (it
// mixes without a sound card), and a device that cannot open, which leaves
// the program silent but still recording.
#include "audio_test_support.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets SDL's audio driver for one test, restoring what was there.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

TEST(AudioDeviceTest, AnOpenDeviceDecodesAndPlaysClips) {
    audio_test::ScratchDir dir;
    auto clip = engine::AudioClip::load(audio_test::writeFile(dir.path() / "tone.wav", audio_test::wavBytes({})), "tone");
    ASSERT_TRUE(clip);
    AudioDriver driver("dummy");
    audio_test::LogCapture log;
    {
        engine::World world;
        auto& audio = world.addSystem(std::make_unique<engine::Audio>(true));
        audio.waitForDevice();
        ASSERT_TRUE(audio.audible()) << "SDL's dummy audio driver did not open";
        auto& source = world.createObject("Speaker").addComponent<engine::AudioSource>();
        source.clip = clip;
        source.play();
        source.setVolume(0.5f);
        source.playOneShot(clip);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(audio.plays().size(), 2u);
        world.step(0.25f);
        world.endFrame();
        // A second world cannot take the one device: it runs silent.
        engine::Audio second(true);
        second.waitForDevice();
        EXPECT_FALSE(second.audible());
    }
    EXPECT_FALSE(log.contains("cannot decode"));
    // The clip outlives the device that decoded it; its sound was released with the device.
    EXPECT_NEAR(clip->seconds(), 0.5f, 1e-4f);
    engine::Audio reopened(true);
    reopened.waitForDevice();
    EXPECT_TRUE(reopened.audible());
}

// The device opens beside the first frames: music asked for before it is
// open starts once it is, a short sound of that time stays unheard.
TEST(AudioDeviceTest, MusicStartedWhileTheDeviceOpensIsHeardOnceItIsOpen) {
    audio_test::ScratchDir dir;
    auto music = engine::AudioClip::load(audio_test::writeFile(dir.path() / "music.wav", audio_test::wavBytes({})), "music");
    ASSERT_TRUE(music);
    AudioDriver driver("dummy");
    engine::World world;
    auto& audio = world.addSystem(std::make_unique<engine::Audio>(true));
    auto& source = world.createObject("Speaker").addComponent<engine::AudioSource>();
    source.clip = music;
    source.loop = true;
    source.play();
    source.playOneShot(music);
    EXPECT_FALSE(audio.audible());
    audio.waitForDevice();
    ASSERT_TRUE(audio.audible()) << "SDL's dummy audio driver did not open";
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(audio.plays().size(), 2u);
}

TEST(AudioDeviceTest, NoDeviceMeansSilentButStillRecorded) {
    AudioDriver driver("no-such-driver");
    audio_test::LogCapture log;
    engine::World world;
    auto& audio = world.addSystem(std::make_unique<engine::Audio>(true));
    audio.waitForDevice();
    EXPECT_FALSE(audio.audible());
    EXPECT_TRUE(log.contains("running silent"));
    auto& source = world.createObject("Speaker").addComponent<engine::AudioSource>();
    source.clip = engine::AudioClip::silent("bg", 1);
    source.play();
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].clip, "bg");
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
