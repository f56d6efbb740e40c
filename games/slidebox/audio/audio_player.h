#pragma once
// Plays the game's clips on the scene's audio source, silently while the
// game's sound switch is off.
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "games/slidebox/audio/audio_clip_holder.h"

namespace slidebox {

class AudioPlayer {
public:
    struct SceneObjSettings {
        engine::AudioSource* audioSource = nullptr;
    };

    explicit AudioPlayer(const SceneObjSettings& sceneSettings);

    // The holder's clip once, at its volume when sound is on and at 0 when off.
    void PlayOneShot(const AudioClipHolder& clipHolder);

private:
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace slidebox
