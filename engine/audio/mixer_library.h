#pragma once
// SDL2_mixer, loaded only once a sound device has opened: the library and
// its two dozen codec libraries cost start-up time and memory that a run
// without a device (or one not yet hearing anything) never needs.
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_HaltChannel) HaltChannel;
};

// Loads the library the first time (from any thread; once for the process).
// Null when it cannot be loaded; `error` then says why.
const MixerLibrary* loadMixerLibrary(std::string& error);

// The library when it has been loaded, else null (no loading).
const MixerLibrary* mixerLibrary();

}  // namespace engine
