/*
 * Keeps a list of voices timed by the world's clock, heard or not, and plays them on SDL2_mixer
 * channels once a device is open. A separate thread opens the device and leaves its result in
 * opening_; takeOpenedDevice, run from afterUpdate or waitForDevice, joins that thread and sets
 * audible_, and channels are started only from then on. Starting a sound records the play, tries
 * for a channel and stores the voice, with channel -1 if it got none. Clips are decoded on first
 * use and tracked weakly, so closing can free their chunks before the mixer shuts down.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer_library.h"
#include "engine/audio/sound_library_messages.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kChannels = 32;         // sounds at once; more are recorded but not heard
std::atomic<bool> deviceTaken{false};  // the mixer is one per process

// Out-of-range volumes are clamped before scaling: with SDL2_mixer's maximum of 128, 0.5 gives 64
// and 1.5 gives 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

Audio::Audio(bool audible) {
    if (audible) startOpeningDevice();
}

void Audio::startOpeningDevice() {
    if (audible_ || opening_ != Opening::Idle) return;
    // Set before the thread exists; set afterwards, it could overwrite the result of a thread that
    // had already finished.
    opening_ = Opening::Running;
    opener_ = SDL_CreateThread(
        [](void* self) {
            static_cast<Audio*>(self)->opening_ = openDevice() ? Opening::Opened : Opening::Failed;
            return 0;
        },
        "audio-open", this);
    if (!opener_) {
        log().warn("audio: cannot start opening the device ({}); running silent", SDL_GetError());
        // Back to Idle, so that a later call may try again.
        opening_ = Opening::Idle;
    }
}

Audio::~Audio() {
    // The opening thread holds a pointer to this object and must finish first. Waiting also takes
    // over a device that has just opened, so that closeDevice sees audible_ and closes it.
    waitForDevice();
    closeDevice();
}

// Runs on the opening thread; touches nothing of the Audio object.
bool Audio::openDevice() {
    // The exchange tests and claims in one step, so of two worlds opening at once only one gets
    // through. The loser leaves the flag alone, since it belongs to the other.
    if (deviceTaken.exchange(true)) {
        log().warn("audio: the device is already open for another world; this one runs silent");
        return false;
    }
    auto fail = [](const std::string& why) {
        log().warn("audio: {}; running silent", why);
        // Gives the claim back, so another Audio can try.
        deviceTaken = false;
        return false;
    };
    routeSoundLibraryMessagesToLog();  // the program's own warning is the one line shown
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio device (") + SDL_GetError() + ")");
    // A device is probed with SDL alone: without one, the mixer and its
    // codec libraries are never loaded.
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    std::string error;
    const MixerLibrary* mixer = nullptr;
    // From here on error doubles as the state: each step runs only while it is empty, so the first
    // failure is the one logged.
    if (probe == 0) error = std::string("cannot open the audio device (") + SDL_GetError() + ")";
    else SDL_CloseAudioDevice(probe);
    if (error.empty() && !(mixer = loadMixerLibrary(error))) error = "no sound mixer (" + error + ")";
    if (error.empty() && mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        error = std::string("cannot open the audio device (") + SDL_GetError() + ")";
    if (!error.empty()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(error);
    }
    if ((mixer->Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) log().info("audio: no Ogg decoder ({}); WAV only", SDL_GetError());
    mixer->AllocateChannels(kChannels);
    log().info("audio: device open");
    return true;
}

void Audio::joinOpener() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    // SDL_WaitThread frees the thread, so the pointer must not be used again; null makes a second
    // join do nothing.
    opener_ = nullptr;
}

void Audio::waitForDevice() {
    joinOpener();
    takeOpenedDevice();
}

// On the main thread, once the opening thread has finished: the device is
// this world's from now on. Music that began while it opened starts now;
// short sounds of that time are over and stay unheard.
void Audio::takeOpenedDevice() {
    Opening state = opening_.load();
    // While the thread is still opening, this returns at once and the frame is not held up.
    if (state == Opening::Idle || state == Opening::Running) return;
    joinOpener();
    opening_ = Opening::Idle;
    if (state != Opening::Opened) return;
    // Must come before the loop, because startChannel refuses to play while this is false.
    audible_ = true;
    for (Live& v : voices_)
        if (v.loop && v.channel < 0) v.channel = startChannel(v.clip, v.volume, true);
}

void Audio::closeDevice() {
    if (!audible_) return;
    const MixerLibrary& mixer = *mixerLibrary();  // loaded: the device is open
    // Silences all channels first, as a chunk must not be freed while it is playing.
    mixer.HaltChannel(-1);
    // Chunks are made for this device; none may outlive it.
    for (const auto& weak : decoded_)
        if (auto clip = weak.lock(); clip && clip->chunk_) {
            mixer.FreeChunk(static_cast<Mix_Chunk*>(clip->chunk_));
            // A clip can outlive this Audio; with the pointer cleared, it is decoded afresh for
            // the next device.
            clip->chunk_ = nullptr;
        }
    decoded_.clear();
    mixer.CloseAudio();
    mixer.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audible_ = false;
    // Released last, when the mixer is fully shut down and another world may open it.
    deviceTaken = false;
}

void* Audio::decode(const std::shared_ptr<const AudioClip>& clip) {
    // A failed decode is remembered, so a bad file is read and logged once and not at every play.
    if (clip->chunk_ || clip->decodeFailed_ || clip->file_.empty()) return clip->chunk_;
    // The final 1 makes the mixer close the file stream itself.
    Mix_Chunk* chunk = mixerLibrary()->LoadWAV_RW(SDL_RWFromFile(clip->file_.string().c_str(), "rb"), 1);
    if (!chunk) {
        clip->decodeFailed_ = true;
        log().error("audio: cannot decode {}: {}", clip->file_.string(), SDL_GetError());
        return nullptr;
    }
    clip->chunk_ = chunk;
    decoded_.erase(std::remove_if(decoded_.begin(), decoded_.end(), [](const auto& w) { return w.expired(); }),
                   decoded_.end());
    decoded_.push_back(clip);
    return chunk;
}

int Audio::startChannel(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!audible_) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(decode(clip));
    if (!chunk) return -1;
    const MixerLibrary& mixer = *mixerLibrary();  // loaded: audible
    // The first -1 asks for any free channel, the loop count is -1 for endless or 0 for once
    // through, and the last -1 sets no time limit.
    int channel = mixer.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) {
        log().debug("audio: no free channel for {}", clip->name());
        return -1;
    }
    mixer.Volume(channel, mixerVolume(volume));
    // The mixer only hands out a channel that has gone quiet: whatever
    // voice had it before has ended.
    for (Live& v : voices_)
        if (v.channel == channel) v.channel = -1;
    // An ended voice stays listed until afterUpdate. If it had channel 5 and the new sound now has
    // it, the old one is at -1, so stopping it cannot cut off the new sound.
    return channel;
}

Audio::VoiceId Audio::start(std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool oneShot,
                            std::string source, double now) {
    Play play{clip->name(), volume, loop, oneShot, source, now};
    // Drops the older half in one go: at 10000 plays 5000 are erased, so the shift happens once in
    // 5000 starts and not at every one.
    if (plays_.size() >= kMaxRecordedPlays) plays_.erase(plays_.begin(), plays_.begin() + kMaxRecordedPlays / 2);
    plays_.push_back(std::move(play));
    int channel = startChannel(clip, volume, loop);
    VoiceId id = ++lastId_;
    voices_.push_back({id, std::move(clip), volume, loop, oneShot, std::move(source), now, channel});
    return id;
}

// The pointer goes into voices_ and holds only until a voice is added or removed.
Audio::Live* Audio::find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Live& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const Audio::Live* Audio::find(VoiceId id) const { return const_cast<Audio*>(this)->find(id); }

void Audio::setVolume(VoiceId id, float volume) {
    Live* v = find(id);
    if (!v) return;
    // Stored even without a channel, so music waiting for the device starts at its latest volume.
    v->volume = volume;
    if (v->channel >= 0) mixerLibrary()->Volume(v->channel, mixerVolume(volume));
}

void Audio::stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Live& v) { return v.id == id; });
    if (it == voices_.end()) return;
    if (it->channel >= 0) mixerLibrary()->HaltChannel(it->channel);
    voices_.erase(it);
}

bool Audio::ended(const Live& voice, double now) {
    // A 1.5 second clip started at 2.0 has ended from 3.5 on; a loop ends only when stopped.
    return !voice.loop && now - voice.startedAt >= voice.clip->seconds();
}

bool Audio::isSounding(VoiceId id, double now) const {
    const Live* v = find(id);
    return v && !ended(*v, now);
}

std::vector<Audio::Voice> Audio::sounding(const World& world) const {
    double now = world.time().time;
    std::vector<Voice> out;
    for (const Live& v : voices_)
        if (!ended(v, now)) out.push_back({v.clip->name(), v.volume, v.loop, v.oneShot, v.source});
    return out;
}

void Audio::afterUpdate(World& world) {
    takeOpenedDevice();
    double now = world.time().time;
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Live& v) { return ended(v, now); }),
                  voices_.end());
}

}  // namespace engine
