#pragma once
// Audio: clips (decoded sounds with a name), sources that play them (volume,
// loop, play, play once) and the Audio system that mixes them. In a window
// SDL2_mixer plays them; headless, nothing is heard, but every play is
// recorded so tests can see which clip played, at what volume.
#include "engine/core/component.h"
#include "engine/core/world.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Loads a WAV (or OGG) file; nullptr (logged) when it cannot.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file, std::string name);
    const std::string& name() const { return name_; }
    float seconds() const { return seconds_; }
    // The mixer's chunk (nullptr when no audio device is open).
    void* chunk() const { return chunk_; }
    ~AudioClip();

private:
    std::string name_;
    float seconds_ = 0;
    void* chunk_ = nullptr;
};

class AudioSource : public Component {
public:
    std::string typeName() const override { return "AudioSource"; }

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float v);  // 0..1, applies to what is playing
    void play();              // the clip from its start, replacing what this source plays
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

protected:
    void awake() override;
    void onDisable() override { stop(); }

private:
    float volume_ = 1;
    int channel_ = -1;
    double startedAt_ = -1;
};

class Audio : public System {
public:
    struct Play {
        std::string clip;
        float volume;
        bool loop;
        bool oneShot;
        std::string source;  // the source's object path
    };

    // audible: open the SDL2_mixer device (a window); false: record only.
    explicit Audio(bool audible);
    ~Audio() override;
    bool audible() const { return audible_; }

    // Every play since the start, oldest first.
    const std::vector<Play>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }

private:
    friend class AudioSource;
    int start(const AudioClip& clip, float volume, bool loop);
    void setChannelVolume(int channel, float volume);
    void stopChannel(int channel);
    bool channelPlaying(int channel) const;
    void record(Play play) { plays_.push_back(std::move(play)); }

    bool audible_ = false;
    std::vector<Play> plays_;
};

}  // namespace engine
