// Sources headless: every play is recorded with its clip, volume and loop;
// what sounds follows the clip's length in world time; muting keeps playing.
#include "audio_test_support.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;

// Drives one AudioSource in a world whose Audio system is built without a device, then reads the
// outcome from two sides. plays() is the record of what was started, and sounding() is what would
// be heard at the current world time. Comparing them tells a sound that carried on from one that
// was restarted. Time moves only through seconds(), so a clip ends when the test steps the world
// past its length, with no real waiting.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : audio(world.addSystem(std::make_unique<Audio>(false))) {
        engine::GameObject& root = world.createObject("Root");
        player = &world.createObject("Player", &root).addComponent<AudioSource>();
    }
    // Quarter-second frames: world time adds up exactly.
    void seconds(float s) {
        // Steps are whole quarters, so 1.75 becomes 7 frames; a time that is not a multiple of
        // 0.25 would be rounded to the nearest one.
        for (int i = 0; i < static_cast<int>(std::lround(s * 4)); ++i) {
            world.step(0.25f);
            world.endFrame();
        }
    }
    std::vector<Audio::Voice> sounding() const { return audio.sounding(world); }

    // Must stay declared before audio: members are initialised in this order, and audio is bound
    // to a system added to this world.
    engine::World world;
    Audio& audio;
    AudioSource* player = nullptr;
    // Both lengths are multiples of a quarter second, so each clip ends exactly on a frame.
    std::shared_ptr<const AudioClip> bg = AudioClip::silent("bg", 2.0f);
    std::shared_ptr<const AudioClip> tap = AudioClip::silent("tap", 0.5f);
};

TEST_F(AudioSourceTest, PlaysAreRecordedWithClipVolumeLoopAndSource) {
    EXPECT_FALSE(audio.audible());
    player->clip = bg;
    player->loop = true;
    player->setVolume(0.5f);
    player->play();
    player->playOneShot(tap, 0.5f);

    ASSERT_EQ(audio.plays().size(), 2u);
    const Audio::Play& music = audio.plays()[0];
    EXPECT_EQ(music.clip, "bg");
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    EXPECT_TRUE(music.loop);
    EXPECT_FALSE(music.oneShot);
    // The source is named by its object's path from the root, not by the object alone.
    EXPECT_EQ(music.source, "Root/Player");
    const Audio::Play& effect = audio.plays()[1];
    EXPECT_EQ(effect.clip, "tap");
    // The shot's own 0.5 is multiplied by the source's 0.5.
    EXPECT_FLOAT_EQ(effect.volume, 0.25f);
    // The source's loop flag is on here, but it does not carry over to one-shots.
    EXPECT_FALSE(effect.loop);
    EXPECT_TRUE(effect.oneShot);
}

TEST_F(AudioSourceTest, PlayingFollowsTheClipsLengthUnlessItLoops) {
    player->clip = bg;
    player->play();
    seconds(1.75f);
    EXPECT_TRUE(player->isPlaying());
    // The eighth frame brings the time to exactly 2 s, and a clip that has reached its length
    // counts as ended.
    seconds(0.25f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(sounding().empty());

    player->loop = true;
    player->play();
    // Fifteen times the clip's length, so only looping can keep it playing.
    seconds(30);
    EXPECT_TRUE(player->isPlaying());
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(sounding().empty());
}

TEST_F(AudioSourceTest, MutingAPlayingLoopKeepsItPlayingAtVolumeZero) {
    player->clip = bg;
    player->loop = true;
    player->play();
    seconds(1);
    player->setVolume(0);
    seconds(5);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->volume(), 0.0f);
    ASSERT_EQ(sounding().size(), 1u);
    EXPECT_EQ(sounding()[0].clip, "bg");
    EXPECT_FLOAT_EQ(sounding()[0].volume, 0.0f);
    EXPECT_EQ(audio.plays().size(), 1u);  // not restarted

    // The voice went on at volume zero, so raising the volume is enough to hear it again without
    // another play().
    player->setVolume(1);
    EXPECT_FLOAT_EQ(sounding()[0].volume, 1.0f);
}

TEST_F(AudioSourceTest, PlayReplacesWhatTheSourcePlays) {
    player->clip = bg;
    player->loop = true;
    player->play();
    player->clip = tap;
    player->loop = false;
    player->play();
    // The old loop is gone at once, without a frame in between, while the record keeps both
    // starts.
    ASSERT_EQ(sounding().size(), 1u);
    EXPECT_EQ(sounding()[0].clip, "tap");
    EXPECT_EQ(audio.plays().size(), 2u);

    // Playing the same clip again starts it over.
    seconds(0.25f);
    player->play();
    seconds(0.25f);
    EXPECT_TRUE(player->isPlaying());  // 0.25 s into the restart, not 0.5 s into the first
    EXPECT_EQ(sounding().size(), 1u);
}

TEST_F(AudioSourceTest, OneShotsOverlapScaleWithTheSourceAndEndOnTheirOwn) {
    player->clip = bg;
    player->loop = true;
    player->play();
    player->playOneShot(tap);
    player->playOneShot(tap, 0.5f);
    EXPECT_EQ(sounding().size(), 3u);

    player->setVolume(0.5f);
    std::vector<float> volumes;
    for (const auto& v : sounding()) volumes.push_back(v.volume);
    // A volume change reaches one-shots already sounding, and each keeps its own scale: 0.5 x 1
    // for the loop and the first tap, 0.5 x 0.5 for the second. Halves are exact in floating
    // point, so the vectors can be compared directly.
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.5f, 0.25f}));

    // Exactly the length of tap: both one-shots end and the loop stays.
    seconds(0.5f);
    ASSERT_EQ(sounding().size(), 1u);
    EXPECT_EQ(sounding()[0].clip, "bg");
    EXPECT_TRUE(player->isPlaying());

    player->playOneShot(tap);
    // stop() ends one-shots too; the tap started just before would otherwise still sound.
    player->stop();
    EXPECT_TRUE(sounding().empty());
}

TEST_F(AudioSourceTest, VolumesAreClampedToZeroToOne) {
    // NaN compares false with everything, so an ordinary clamp can let it through; here it has to
    // end as 0.
    const std::pair<float, float> cases[] = {
        {-1, 0}, {0.3f, 0.3f}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [given, kept] : cases) {
        player->setVolume(given);
        EXPECT_FLOAT_EQ(player->volume(), kept) << given;
    }
}

TEST_F(AudioSourceTest, DisabledOrDestroyedSourcesFallSilent) {
    player->clip = bg;
    player->loop = true;
    player->play();
    player->setEnabled(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(sounding().empty());

    {
        audio_test::LogCapture log;
        // A disabled source logs the call and starts nothing, so the record stays at the one
        // earlier play.
        player->play();
        EXPECT_TRUE(log.contains("disabled source Root/Player"));
        EXPECT_EQ(audio.plays().size(), 1u);
    }
    player->setEnabled(true);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    world.destroy(player->gameObject());
    // The silence is checked after a frame, and through sounding() only, because player points
    // into the destroyed object from here on.
    seconds(0.25f);
    EXPECT_TRUE(sounding().empty());
}

TEST_F(AudioSourceTest, MissingClipsAndAMissingSystemPlayNothing) {
    audio_test::LogCapture log;
    player->play();
    player->playOneShot(nullptr);
    EXPECT_TRUE(log.contains("play on Root/Player without a clip"));
    EXPECT_TRUE(log.contains("playOneShot on Root/Player without a clip"));
    EXPECT_TRUE(audio.plays().empty());

    // A world with no Audio system at all: play() must cope with finding none, even with a clip
    // set.
    engine::World bare;
    auto& lone = bare.createObject("Lone").addComponent<AudioSource>();
    lone.clip = bg;
    lone.play();
    EXPECT_FALSE(lone.isPlaying());
    EXPECT_TRUE(log.contains("no audio system"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabled) {
    engine::GameObject& o = world.createObject("Jukebox");
    {
        // The fields are set only after addComponent returns, so a start during that call would
        // see neither the clip nor playOnAwake. The batch spans both steps, and the play is looked
        // for once it has closed.
        engine::World::Batch batch(world);
        auto& s = o.addComponent<AudioSource>();
        s.clip = bg;
        s.loop = true;
        s.playOnAwake = true;
    }
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].source, "Jukebox");
}

}  // namespace
