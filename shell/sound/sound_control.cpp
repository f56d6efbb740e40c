/*
 * Creates one audio source for effects and one for looping music, then keeps their volumes and the
 * four switch buttons in step with two stored settings. Waking connects the buttons, creates the
 * players, applies the stored states and starts the music. Each button press stores the new value,
 * swaps the visible button of its pair and sets the volume. Sounds are looked up by clip name, and
 * other code reaches the component through nInstace.
 */
#include "shell/sound/sound_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "engine/ui/button.h"
#include "shell/play/member_action.h"

#include <algorithm>

engine::Ref<SoundControl> SoundControl::nInstace;

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->setActive(active);
}

// Connects a switch button's click to one of the component's operations.
void connect(const engine::Ref<engine::GameObject>& object, SoundControl& control, void (SoundControl::*operation)()) {
    auto* o = object.get();
    auto* button = o ? o->getComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::log().warn("SoundControl: a switch button is missing; it cannot be pressed");
        return;
    }
    button->onClick.add(play::MemberAction(control, operation));
}

}  // namespace

void SoundControl::awake() {
    // This test depends on nInstace being set at the very end of awake; publishing earlier would
    // leave the buttons unconnected.
    if (!nInstace) {
        connect(PlayerMusicBtnObj, *this, &SoundControl::PlayerMusicBtn);
        connect(CleanMusicBtnObj, *this, &SoundControl::CleanMusicBtn);
        connect(PlayerSoundBtnObj, *this, &SoundControl::PlayerSoundBtn);
        connect(CleanSoundBtnObj, *this, &SoundControl::CleanSoundBtn);
    }

    auto& effects = gameObject().addComponent<engine::AudioSource>();
    // The source has no clip yet, so nothing should start by itself; PlaySound starts it when a
    // sound is wanted.
    effects.playOnAwake = false;
    soundPlayer_.reset(&effects);
    auto& music = gameObject().addComponent<engine::AudioSource>();
    music.playOnAwake = false;
    music.loop = true;
    musicPlayer_.reset(&music);

    // This must follow the creation of both players, because SetPlaySound and SetPlayMusic do
    // nothing without them. It comes before the music starts, so a muted app begins at volume 0.
    initSoundBtn();
    PlaySound(music, GetAudioClip(bgSound));
    nInstace.reset(this);
}

bool SoundControl::storedOn(const char* key) const {
    auto* settings = world().system<engine::SettingsService>();
    if (!settings) return true;
    const auto& s = settings->store();
    // A key that was never written counts as on, as does a missing store; a written key is on only
    // when it holds exactly 1.
    return !s.hasKey(key) || s.getInt(key) == 1;
}

void SoundControl::store(const char* key, int value) {
    auto* settings = world().system<engine::SettingsService>();
    if (!settings) {
        engine::log().warn("SoundControl: no settings store; the {} switch is not kept", key);
        return;
    }
    settings->store().setInt(key, value);
    settings->store().flush();
}

void SoundControl::initSoundBtn() {
    // Only the button that must not show is hidden; the other keeps the state
    // the scene gave it.
    bool sound = storedOn(SoundKey);
    // With a stored 0 the Clean button is hidden and the Player button remains, offering to turn
    // sound on; with 1 or no entry it is the other way round.
    setActive(sound ? PlayerSoundBtnObj : CleanSoundBtnObj, false);
    SetPlaySound(sound);

    bool music = storedOn(MusicKey);
    setActive(music ? PlayerMusicBtnObj : CleanMusicBtnObj, false);
    SetPlayMusic(music);
}

void SoundControl::SetPlaySound(bool isPlay) {
    // Changing only the volume leaves playback running, so a sound that is switched back on
    // continues from where it has got to.
    if (auto* p = soundPlayer_.get()) p->setVolume(isPlay ? 1.0f : 0.0f);
}

void SoundControl::SetPlayMusic(bool isPlay) {
    if (auto* p = musicPlayer_.get()) p->setVolume(isPlay ? 1.0f : 0.0f);
}

void SoundControl::PlayerSoundBtn() {
    // If there is no settings store, this only logs a warning, and the switch still takes effect
    // for the current run.
    store(SoundKey, 1);
    setActive(PlayerSoundBtnObj, false);
    setActive(CleanSoundBtnObj, true);
    SetPlaySound(true);
}

void SoundControl::CleanSoundBtn() {
    store(SoundKey, 0);
    setActive(CleanSoundBtnObj, false);
    setActive(PlayerSoundBtnObj, true);
    SetPlaySound(false);
}

void SoundControl::PlayerMusicBtn() {
    store(MusicKey, 1);
    setActive(PlayerMusicBtnObj, false);
    setActive(CleanMusicBtnObj, true);
    SetPlayMusic(true);
}

void SoundControl::CleanMusicBtn() {
    store(MusicKey, 0);
    setActive(CleanMusicBtnObj, false);
    setActive(PlayerMusicBtnObj, true);
    SetPlayMusic(false);
}

SoundControl::Clip SoundControl::GetAudioClip(const std::string& audioNmae) const {
    // Null entries are skipped, and when two clips share a name the first in the list wins.
    auto it = std::find_if(sounds.begin(), sounds.end(), [&](const Clip& c) { return c && c->name() == audioNmae; });
    if (it != sounds.end()) return *it;
    engine::log().warn("输入名字有错，请检查:{}", audioNmae);
    return nullptr;
}

void SoundControl::PlaySound(engine::AudioSource& player, Clip clip) {
    player.clip = std::move(clip);
    // With no clip the player falls silent: nothing of an earlier clip goes on.
    if (player.clip) player.play();
    else player.stop();
}

void SoundControl::PlaySoundEffect(const std::string& soundName) {
    // An unknown name passes a null clip on, which also stops an effect that is still playing.
    if (auto* p = soundPlayer_.get()) PlaySound(*p, GetAudioClip(soundName));
}

void SoundControl::Effect(const std::string& soundName) {
    if (auto* s = nInstace.get()) s->PlaySoundEffect(soundName);
}
