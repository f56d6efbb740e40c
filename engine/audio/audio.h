#pragma once
// Audio: clips (named sounds), sources that play them (volume, loop, play,
// play once) and the Audio system that keeps what sounds. With a device open
// (a window) SDL2_mixer plays them; headless, or with no device, nothing is
// heard, but every play is recorded and every sound keeps its time, so tests
// see which clip played, at what volume, and whether it still plays.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Thread;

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

    // audible: start opening the audio device with SDL2_mixer at once (see
    // startOpeningDevice); otherwise it runs silent until asked to.
    explicit Audio(bool audible);

    // Opens the audio device (a window). Opening one can take a tenth of a
    // second, so it happens on a thread of its own; until it is open, sounds
    // are recorded but not heard, and looping ones (music) start once it is.
    // When opening fails (no device) the program runs silent, logged, and
    // still records. Call it after the window is made: SDL's subsystems may
    // not be started from two threads at once. Asking twice does nothing.
    void startOpeningDevice();
    // Busy while the device is being opened: a frame takes it once it is.
    bool busy() const override { return opening_.load() != Opening::Idle; }
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Whether a device is open and sounds are heard.
    bool audible() const { return audible_; }

    // Waits until the device has opened or failed to (at once when it was
    // never asked for). Frames do not need it: they take the device as soon
    // as it is there.
    void waitForDevice();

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
    static bool openDevice();
    void takeOpenedDevice();
    void closeDevice();

    enum class Opening { Idle, Running, Opened, Failed };
    std::atomic<Opening> opening_{Opening::Idle};
    // An SDL thread, not a std::thread: SDL keeps its error text per thread
    // and frees it only for threads it made itself.
    SDL_Thread* opener_ = nullptr;
    void joinOpener();
    bool audible_ = false;
    std::vector<Play> plays_;
    std::vector<Live> voices_;
    VoiceId lastId_ = 0;
    std::vector<std::weak_ptr<const AudioClip>> decoded_;  // clips holding a chunk of this device
};

}  // namespace engine
