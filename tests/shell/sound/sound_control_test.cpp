// The sound switches: what a fresh install and each stored state play and
// show, the four buttons and what they store, effects by name, and the one
// SoundControl surviving a return to the hub.
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/res/resources.h"
#include "engine/store/settings_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "shell/hub/not_destroy.h"
#include "shell/sound/sound_control.h"
#include "shell/sound/sound_controls_builder.h"
#include "shell/ui/widgets.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>
#include "tests/support/log_capture.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace {

// Prefix that shown() and press() put before a button's name. The buttons sit below HubOnly, so
// they are hidden together with it.
constexpr const char* kButtons = "GameRoot/HubOnly/SoundBtns/";

using testing_support::LogCapture;

// A world with the program's services and a hub-like scene 0 whose
// persistent root carries the sound controls; scene 1 stands for a game.
class SoundWorld {
public:
    // The services are added before any scene is loaded, since the scene's sound controls work
    // with them. The store opens the given file, so two worlds built on one path act as two runs
    // of the program.
    explicit SoundWorld(const std::filesystem::path& settingsFile) {
        world.addSystem(std::make_unique<engine::SettingsService>(engine::SettingsStore(settingsFile)));
        world.addSystem(std::make_unique<engine::Resources>(PUZZLES_RESOURCE_DIR));
        world.addSystem(std::make_unique<engine::Audio>(false));
        // This builder runs again at each load of scene 0, so coming back to the hub builds a
        // second GameRoot with a second set of controls.
        world.registerScene(0, [](engine::World& w) {
            engine::GameObject& root = engine::createCanvas(w, "GameRoot", 50).gameObject();
            auto& notDestroy = root.addComponent<NotDestroy>();
            engine::GameObject& hubOnly = widgets::fill(root, "HubOnly");
            // Listing HubOnly here is what lets HidTry() hide and show the switches without
            // touching the root that carries the sound.
            notDestroy.HidObj.emplace_back(&hubOnly);
            BuildSoundControls(root, hubOnly);
        });
        world.registerScene(1, [](engine::World& w) { w.createObject("Game"); });
    }
    // Loads the hub at once and runs one whole frame, so the tests look at the controls after
    // their first step. SoundControl::nInstace is read only after this.
    void start() {
        world.loadSceneNow(0);
        frame();
    }
    void frame() {
        world.step(1.0f / 30);
        world.endFrame();
    }
    // A wrong path throws with its name. A missing button therefore fails the test instead of
    // passing for a hidden one in shown().
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = world.find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Asks for the state in the hierarchy, so a button that is itself active still counts as
    // hidden when HubOnly is off.
    bool shown(const std::string& button) { return object(kButtons + button).activeInHierarchy(); }
    void press(const std::string& button) { object(kButtons + button).getComponent<engine::Button>()->press(); }
    const std::vector<engine::Audio::Play>& plays() { return world.system<engine::Audio>()->plays(); }
    // Returns copies, so a result stays usable while later effects add to the plays. The tests use
    // its size as the number of times a clip was started, which is how a restart of the music
    // would show up as 2.
    std::vector<engine::Audio::Play> playsOf(const std::string& clip) {
        std::vector<engine::Audio::Play> out;
        for (const auto& p : plays())
            if (p.clip == clip) out.push_back(p);
        return out;
    }
    engine::SettingsStore& store() { return world.system<engine::SettingsService>()->store(); }

    engine::World world;
};

// Writes the stored switches as an earlier run would have left them.
void storeSwitches(const std::filesystem::path& file, std::optional<int> sound, std::optional<int> music) {
    // A separate store writes the file and is gone before the world opens it. An empty optional
    // leaves its key out, which is a different case from storing 0.
    engine::SettingsStore s(file);
    if (sound) s.setInt("Sound", *sound);
    if (music) s.setInt("Music", *music);
    ASSERT_TRUE(s.flush());
}

class SoundControlTest : public ::testing::Test {
protected:
    // The same path for the whole test, so every world and store opened on it in one test shares
    // the saved switches.
    std::filesystem::path settingsFile() const { return dir.path() / "settings.json"; }
    testing_support::TempDir dir;
};

TEST_F(SoundControlTest, FreshInstallPlaysTheLoopWithBothChannelsOn) {
    SoundWorld app(settingsFile());
    app.start();
    SoundControl* control = SoundControl::nInstace.get();
    ASSERT_NE(control, nullptr);

    EXPECT_TRUE(app.shown("CleanMusicBtn"));
    EXPECT_TRUE(app.shown("CleanSoundBtn"));
    EXPECT_FALSE(app.shown("PlayerMusicBtn"));
    EXPECT_FALSE(app.shown("PlayerSoundBtn"));

    auto bg = app.playsOf("bg");
    // Stops the test here when the music never started, because the next lines index the first
    // play.
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_FLOAT_EQ(bg[0].volume, 1.0f);
    EXPECT_TRUE(bg[0].loop);
    ASSERT_NE(control->musicPlayer(), nullptr);
    EXPECT_TRUE(control->musicPlayer()->isPlaying());
    EXPECT_FLOAT_EQ(control->effectsPlayer()->volume(), 1.0f);
    EXPECT_EQ(app.plays().size(), 1u);  // nothing but the music at start
    EXPECT_FALSE(app.store().hasKey("Sound"));  // starting writes nothing
    EXPECT_FALSE(app.store().hasKey("Music"));
}

TEST_F(SoundControlTest, StoredStatesDecideVolumesAndWhichButtonShows) {
    // One row per stored state. A missing key counts as on, and of the stored values only 1 does:
    // {2, nullopt} gives sound off and music on.
    struct Case {
        std::optional<int> sound, music;  // stored values; nullopt = key missing
        bool soundOn, musicOn;
    };
    const Case cases[] = {
        {std::nullopt, 0, true, false},   // music off: plays at volume 0
        {2, std::nullopt, false, true},   // any value but 1 counts as off
        {0, 0, false, false},
        {1, 1, true, true},
        {-1, 7, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Sound=" << (c.sound ? std::to_string(*c.sound) : "missing")
                                          << " Music=" << (c.music ? std::to_string(*c.music) : "missing"));
        // Each row gets its own directory; in a shared one, a key stored by an earlier row would
        // still be there when this row wants it missing.
        testing_support::TempDir caseDir;
        const auto file = caseDir.path() / "settings.json";
        storeSwitches(file, c.sound, c.music);
        SoundWorld app(file);
        app.start();
        SoundControl* control = SoundControl::nInstace.get();
        ASSERT_NE(control, nullptr);

        EXPECT_EQ(app.shown("CleanSoundBtn"), c.soundOn);
        EXPECT_EQ(app.shown("PlayerSoundBtn"), !c.soundOn);
        EXPECT_EQ(app.shown("CleanMusicBtn"), c.musicOn);
        EXPECT_EQ(app.shown("PlayerMusicBtn"), !c.musicOn);
        EXPECT_FLOAT_EQ(control->effectsPlayer()->volume(), c.soundOn ? 1.0f : 0.0f);

        // The music starts either way; muted means silent, not stopped.
        auto bg = app.playsOf("bg");
        ASSERT_EQ(bg.size(), 1u);
        EXPECT_FLOAT_EQ(bg[0].volume, c.musicOn ? 1.0f : 0.0f);
        EXPECT_TRUE(control->musicPlayer()->isPlaying());

        // A muted effects player plays too, at volume 0.
        control->PlaySoundEffect(SoundControl::tapSound);
        auto tap = app.playsOf("tap");
        ASSERT_EQ(tap.size(), 1u);
        EXPECT_FLOAT_EQ(tap[0].volume, c.soundOn ? 1.0f : 0.0f);
    }
}

TEST_F(SoundControlTest, ButtonsSwitchTheirChannelAndStoreAtOnce) {
    // One row per channel; both go through the same steps, and the flag picks the player whose
    // volume is checked.
    struct Case {
        const char* clean;   // turns the channel off
        const char* player;  // turns it on
        const char* key;
        bool music;
    };
    const Case cases[] = {
        {"CleanMusicBtn", "PlayerMusicBtn", "Music", true},
        {"CleanSoundBtn", "PlayerSoundBtn", "Sound", false},
    };
    // Both rounds use the same settings file. The second one starts with Music stored as 0 by the
    // first, so its music is muted, yet it must still be playing after the sound button is
    // pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SoundWorld app(settingsFile());
        app.start();
        SoundControl* control = SoundControl::nInstace.get();
        ASSERT_NE(control, nullptr);
        auto volume = [&] { return (c.music ? control->musicPlayer() : control->effectsPlayer())->volume(); };
        // Opens the file anew at each call, so it sees what was written to disk and not what the
        // world's store holds in memory. The default -99 tells a missing key from a stored 0.
        auto onDisk = [&] { return engine::SettingsStore(settingsFile()).getInt(c.key, -99); };

        app.press(c.clean);
        EXPECT_FALSE(app.shown(c.clean));
        EXPECT_TRUE(app.shown(c.player));
        EXPECT_FLOAT_EQ(volume(), 0.0f);
        EXPECT_EQ(onDisk(), 0);  // flushed, not just set
        EXPECT_TRUE(control->musicPlayer()->isPlaying());

        app.press(c.player);
        EXPECT_TRUE(app.shown(c.clean));
        EXPECT_FALSE(app.shown(c.player));
        EXPECT_FLOAT_EQ(volume(), 1.0f);
        EXPECT_EQ(onDisk(), 1);

        app.press(c.clean);  // left off for the next start
    }

    // The next start reads both switches back.
    SoundWorld again(settingsFile());
    again.start();
    EXPECT_TRUE(again.shown("PlayerMusicBtn"));
    EXPECT_TRUE(again.shown("PlayerSoundBtn"));
    EXPECT_FALSE(again.shown("CleanMusicBtn"));
    EXPECT_FALSE(again.shown("CleanSoundBtn"));
    ASSERT_EQ(again.playsOf("bg").size(), 1u);
    EXPECT_FLOAT_EQ(again.playsOf("bg")[0].volume, 0.0f);
}

TEST_F(SoundControlTest, EffectsPlayByNameAndAnUnknownNamePlaysNothing) {
    SoundWorld app(settingsFile());
    app.start();
    SoundControl* control = SoundControl::nInstace.get();
    ASSERT_NE(control, nullptr);

    // The constants serve both as the argument of Effect() and as the clip's name. Each is played
    // once in this world, so exactly one play per name is expected.
    for (const char* name : {SoundControl::tapSound, SoundControl::successSound, SoundControl::failureSound}) {
        SCOPED_TRACE(name);
        SoundControl::Effect(name);
        auto played = app.playsOf(name);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_FALSE(played[0].loop);
        // The effects player keeps the clip it played last, and the unknown name further down is
        // expected to clear it.
        ASSERT_NE(control->effectsPlayer()->clip, nullptr);
        EXPECT_EQ(control->effectsPlayer()->clip->name(), name);
    }

    LogCapture log;
    // The count is taken just before the call, so the three effects and the music already played
    // do not matter.
    auto before = app.plays().size();
    control->PlaySoundEffect("no-such-clip");
    EXPECT_TRUE(log.contains("输入名字有错，请检查:no-such-clip"));
    EXPECT_EQ(app.plays().size(), before);
    EXPECT_EQ(control->effectsPlayer()->clip, nullptr);
    EXPECT_FALSE(control->effectsPlayer()->isPlaying());  // the last effect does not go on either
    EXPECT_TRUE(control->musicPlayer()->isPlaying());
    EXPECT_EQ(control->GetAudioClip("no-such-clip"), nullptr);
}

TEST_F(SoundControlTest, ReturningToTheHubKeepsTheOneControlAndTheMusicGoesOn) {
    SoundWorld app(settingsFile());
    app.start();
    // Kept for the comparison after the return: the same address then means that the first control
    // stayed and the second did not take its place.
    SoundControl* first = SoundControl::nInstace.get();
    ASSERT_NE(first, nullptr);

    // Frames are stepped after each loadScene() before anything is checked, whereas start() uses
    // loadSceneNow().
    app.world.loadScene(1);
    app.frame();
    app.frame();
    NotDestroy::nInstace->HidTry(true);  // as the home button does
    app.world.loadScene(0);  // builds a second root, which removes itself
    app.frame();
    app.frame();

    EXPECT_EQ(SoundControl::nInstace.get(), first);
    EXPECT_EQ(app.playsOf("bg").size(), 1u);  // not restarted
    EXPECT_TRUE(first->musicPlayer()->isPlaying());
    // The path is looked up afresh, so this press has to reach a button that still drives the
    // first control's music player.
    app.press("CleanMusicBtn");  // the surviving buttons still work
    EXPECT_FLOAT_EQ(first->musicPlayer()->volume(), 0.0f);
    EXPECT_TRUE(app.shown("PlayerMusicBtn"));
}

TEST_F(SoundControlTest, SwitchesHideWhileAGameIsPlayed) {
    SoundWorld app(settingsFile());
    app.start();
    // No game scene is loaded here: the call alone must hide the switches, through the HubOnly
    // object listed in HidObj.
    NotDestroy::nInstace->HidTry(false);  // as a game button does
    EXPECT_FALSE(app.shown("CleanMusicBtn"));
    EXPECT_FALSE(app.shown("CleanSoundBtn"));
    SoundControl::Effect(SoundControl::tapSound);  // effects still play in a game
    EXPECT_EQ(app.playsOf("tap").size(), 1u);
}

}  // namespace
