/*
 * Plays single sounds through the scene's audio source, logging an error and playing nothing when
 * the clip or the source is missing.
 */
#include "games/slidebox/audio/audio_player.h"

#include "engine/core/log.h"
#include "games/slidebox/prefs/prefs_center.h"

namespace slidebox {

AudioPlayer::AudioPlayer(const SceneObjSettings& sceneSettings) : audioSource(sceneSettings.audioSource) {}

void AudioPlayer::PlayOneShot(const AudioClipHolder& clipHolder) {
    if (!clipHolder.Sound) {
        engine::log().error("Clip is null");
        return;
    }
    engine::AudioSource* source = audioSource.get();
    if (!source) {
        engine::log().error("AudioPlayer has no audio source");
        return;
    }
    // Set anew for each sound, so a changed sound preference applies from the next call; when off,
    // the clip plays at volume 0.
    source->setVolume(PrefsCenter::IsSoundOn() ? clipHolder.Volume : 0.0f);
    source->playOneShot(clipHolder.Sound);
}

}  // namespace slidebox
