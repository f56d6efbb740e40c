#pragma once
// SoundControl: the app's two audio players, one for the background music and
// one for sound effects, and the switches that turn each on and off. The
// switches are stored under "Music" and "Sound" (1 = on, anything else = off,
// missing = on). Muting works by volume: a muted player still plays, at 0.
//
// It lives on the persistent root, so every scene reaches it through
// `nInstace`. Buttons that should click do
//     if (auto* s = SoundControl::nInstace.get()) s->PlaySoundEffect(SoundControl::tapSound);
// or, shorter, SoundControl::Effect(SoundControl::tapSound).
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>
#include <vector>

class SoundControl : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static engine::Ref<SoundControl> nInstace;

    // The background music's clip name, and the effect names the app's clips have.
    static constexpr const char* bgSound = "bg";
    static constexpr const char* tapSound = "tap";
    static constexpr const char* successSound = "success";
    static constexpr const char* failureSound = "failure";

    // Settings keys of the two switches.
    static constexpr const char* SoundKey = "Sound";
    static constexpr const char* MusicKey = "Music";

    std::string typeName() const override { return "SoundControl"; }

    // The "Player" button of a pair turns its channel on and shows while it
    // is off; the "Clean" button turns it off and shows while it is on.
    engine::Ref<engine::GameObject> PlayerMusicBtnObj;
    engine::Ref<engine::GameObject> CleanMusicBtnObj;
    engine::Ref<engine::GameObject> PlayerSoundBtnObj;
    engine::Ref<engine::GameObject> CleanSoundBtnObj;

    // The clips this app has; found by name.
    std::vector<Clip> sounds;

    // Plays the named clip on the effects player, replacing any effect still
    // playing; an unknown name is logged and nothing plays.
    void PlaySoundEffect(const std::string& soundName);
    // Sets the player's clip and starts it (with no clip, nothing plays).
    void PlaySound(engine::AudioSource& player, Clip clip);
    // The first clip named `audioNmae`; nullptr (logged) when there is none.
    Clip GetAudioClip(const std::string& audioNmae) const;

    void SetPlaySound(bool isPlay);
    void SetPlayMusic(bool isPlay);

    void PlayerSoundBtn();
    void CleanSoundBtn();
    void PlayerMusicBtn();
    void CleanMusicBtn();

    // Applies the stored switch states to the buttons and the players.
    void initSoundBtn();

    // Plays an effect through the published instance; silent when there is none.
    static void Effect(const std::string& soundName);

    // The two players (absent until the component has awoken).
    engine::AudioSource* effectsPlayer() const { return soundPlayer_.get(); }
    engine::AudioSource* musicPlayer() const { return musicPlayer_.get(); }

protected:
    void awake() override;

private:
    bool storedOn(const char* key) const;
    void store(const char* key, int value);

    engine::Ref<engine::AudioSource> soundPlayer_;
    engine::Ref<engine::AudioSource> musicPlayer_;
};
