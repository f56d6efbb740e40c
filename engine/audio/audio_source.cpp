/*
 * Turns play and stop calls into voices of the world's Audio system, which is looked up anew on
 * each call. The voice started by play() is kept in one id and the one-shots in a list with their
 * scales, so later volume changes and stop() can reach them. Both play calls go through canPlay()
 * first, which is why they use the Audio pointer without a null check of their own.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

Audio* AudioSource::audio() const { return world().system<Audio>(); }

bool AudioSource::canPlay(const char* what) const {
    if (destroyed() || !enabled() || !gameObject().activeInHierarchy()) {
        log().warn("audio: {} on the disabled source {}; nothing plays", what, gameObject().path());
        return false;
    }
    if (!audio()) {
        log().warn("audio: {} on {} with no audio system; nothing plays", what, gameObject().path());
        return false;
    }
    return true;
}

void AudioSource::setVolume(float volume) {
    // NaN needs its own test because std::clamp would pass it through; infinities become 0 too.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Audio* a = audio();
    if (!a) return;
    if (main_) a->setVolume(main_, volume_);
    // A one-shot's scale may exceed 1, so the product is capped: volume 0.8 with scale 2 gives 1.6
    // and is sent as 1.
    for (const OneShot& s : oneShots_) a->setVolume(s.voice, std::min(1.0f, volume_ * s.scale));
}

void AudioSource::play() {
    if (!clip) {
        log().warn("audio: play on {} without a clip; nothing plays", gameObject().path());
        return;
    }
    if (!canPlay("play")) return;
    Audio* a = audio();
    // Only one id is kept, so a voice not stopped here would be out of reach once main_ is
    // overwritten.
    if (main_) a->stop(main_);
    main_ = a->start(clip, volume_, loop, false, gameObject().path(), world().time().time);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        log().warn("audio: playOneShot on {} without a clip; nothing plays", gameObject().path());
        return;
    }
    if (!canPlay("playOneShot")) return;
    Audio* a = audio();
    double now = world().time().time;
    // Forget the one-shots that have ended, so the list stays short.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& s) { return !a->isSounding(s.voice, now); }),
                    oneShots_.end());
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    VoiceId id = a->start(std::move(oneShot), std::min(1.0f, volume_ * scale), false, true, gameObject().path(), now);
    // The scale is stored without the source's volume so that setVolume() can recompute the
    // product.
    oneShots_.push_back({id, scale});
}

void AudioSource::stop() {
    Audio* a = audio();
    if (a) {
        if (main_) a->stop(main_);
        for (const OneShot& s : oneShots_) a->stop(s.voice);
    }
    main_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    Audio* a = audio();
    return main_ && a && a->isSounding(main_, world().time().time);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

}  // namespace engine
