#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer_library.h"
#include "engine/audio/sound_file.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file, std::string name) {
    std::string error;
    std::optional<SoundFileInfo> info = readSoundFileInfo(file, error);
    if (!info) {
        log().error("cannot load the sound {}: {}", file.string(), error);
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), static_cast<float>(info->seconds), file));
}

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name, float seconds) {
    float length = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), length, {}));
}

AudioClip::~AudioClip() {
    // The Audio system frees every chunk when it closes the device, so a
    // chunk still here belongs to the open device.
    if (chunk_) mixerLibrary()->FreeChunk(static_cast<Mix_Chunk*>(chunk_));  // a chunk means the mixer is loaded
}

}  // namespace engine
