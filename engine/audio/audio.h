#pragma once
// Audio: clips (named sounds), sources that play them (volume, loop, play,
// play once) and the Audio system that keeps what sounds. With a device open
// (a window) SDL2_mixer plays them; headless, or with no device, nothing is
// heard, but every play is recorded and every sound keeps its time, so tests
// see which clip played, at what volume, and whether it still plays.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Audio : public System {
public:
    // A sound started: by play() or playOneShot().
    struct Play {
        std::string clip;
        float volume;  // as it started
        bool loop;
        bool oneShot;
        std::string source;  // the source's object path
        double time;         // world time of the start
    };
    // A sound that is still going, with its volume now.
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        bool oneShot;
        std::string source;
    };

    // audible: open the audio device with SDL2_mixer (a window). When that
    // fails (no device) the program runs silent, logged, and still records.
    explicit Audio(bool audible);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Whether a device is open and sounds are heard.
    bool audible() const { return audible_; }

    // Plays since the start (or clearPlays), oldest first. The oldest are
    // dropped past kMaxRecordedPlays, so a long session stays small.
    const std::vector<Play>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    static constexpr std::size_t kMaxRecordedPlays = 10000;

    // What sounds at the world's time, muted voices included, oldest first.
    std::vector<Voice> sounding(const World& world) const;

    // Forgets sounds that have ended.
    void afterUpdate(World& world) override;

private:
    friend class AudioSource;
    using VoiceId = std::uint64_t;

    struct Live {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        bool oneShot;
        std::string source;
        double startedAt;
        int channel;  // the mixer channel, -1 when silent
    };

    VoiceId start(std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool oneShot, std::string source,
                  double now);
    void setVolume(VoiceId id, float volume);
    void stop(VoiceId id);
    bool isSounding(VoiceId id, double now) const;

    static bool ended(const Live& voice, double now);
    Live* find(VoiceId id);
    const Live* find(VoiceId id) const;
    int startChannel(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    void* decode(const std::shared_ptr<const AudioClip>& clip);
    void openDevice();
    void closeDevice();

    bool audible_ = false;
    std::vector<Play> plays_;
    std::vector<Live> voices_;
    VoiceId lastId_ = 0;
    std::vector<std::weak_ptr<const AudioClip>> decoded_;  // clips holding a chunk of this device
};

}  // namespace engine
