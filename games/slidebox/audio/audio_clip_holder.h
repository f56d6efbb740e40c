#pragma once
// A sound of the game with the volume it is played at.
#include "engine/audio/audio_clip.h"

#include <memory>

namespace slidebox {

struct AudioClipHolder {
    std::shared_ptr<const engine::AudioClip> Sound;
    float Volume = 1;  // 0..1
};

}  // namespace slidebox
