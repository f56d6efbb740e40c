/*
 * Binds the SDL2_mixer functions into one static table and publishes it through an atomic pointer.
 * loadMixerLibrary() does the work on its first call, while mixerLibrary() just reads the pointer
 * and gives null until a load has succeeded.
 */
#include "engine/audio/mixer_library.h"

#include "engine/backends/shared_library.h"

#include <atomic>
#include <mutex>
#include <string>

namespace engine {

namespace {
std::atomic<const MixerLibrary*> loadedMixer{nullptr};
}

const MixerLibrary* loadMixerLibrary(std::string& error) {
    static std::once_flag once;
    static std::string loadError;
    std::call_once(once, [] {
        static SharedLibrary library("libSDL2_mixer-2.0.so.0");
        static MixerLibrary mixer{};
        library.bind(mixer.OpenAudio, "Mix_OpenAudio");
        library.bind(mixer.CloseAudio, "Mix_CloseAudio");
        library.bind(mixer.Init, "Mix_Init");
        library.bind(mixer.Quit, "Mix_Quit");
        library.bind(mixer.AllocateChannels, "Mix_AllocateChannels");
        library.bind(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
        library.bind(mixer.FreeChunk, "Mix_FreeChunk");
        library.bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed");
        library.bind(mixer.Volume, "Mix_Volume");
        library.bind(mixer.HaltChannel, "Mix_HaltChannel");
        // Stored after the binds, so a thread that sees the pointer also sees the filled table.
        if (library.loaded()) loadedMixer = &mixer;
        else loadError = library.error();
    });
    // A failed load is not tried again; later callers get the same saved text.
    if (!loadedMixer) error = loadError;
    return loadedMixer;
}

const MixerLibrary* mixerLibrary() { return loadedMixer; }

}  // namespace engine
