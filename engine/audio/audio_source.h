#pragma once
// AudioSource: plays clips on its object, with a volume (0..1) and a loop
// flag. play() replaces what the source plays; playOneShot() adds a sound
// that overlaps the rest and is scaled by the source's volume. A muted
// source (volume 0) keeps playing silently. Playing stops when the source is
// disabled or destroyed.
#include "engine/core/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Audio;
class AudioClip;

class AudioSource : public Component {
public:
    std::string typeName() const override { return "AudioSource"; }

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;  // plays `clip` each time the source is enabled

    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once to everything the source plays.
    void setVolume(float volume);
    // `clip` from its start, replacing what play() started before (logged and
    // nothing plays without a clip or on a disabled source).
    void play();
    // `oneShot` once, over whatever else plays, at volume() × volumeScale.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // Stops everything the source plays.
    void stop();
    // Whether what play() started is still sounding: a looping clip until
    // stopped, another for the clip's length in world time.
    bool isPlaying() const;

protected:
    void onEnable() override;
    void onDisable() override { stop(); }

private:
    using VoiceId = std::uint64_t;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    Audio* audio() const;
    bool canPlay(const char* what) const;

    float volume_ = 1;
    VoiceId main_ = 0;  // 0: none
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
