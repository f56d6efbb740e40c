/*
 * Runs the bar shown while a level is played. Start resets the clock, the button looks and the
 * video flag, introduces new kinds of cell, then subscribes the button handlers. A press goes from
 * MenuEvents to a Response method, which fires a container-filled trigger and redraws its button;
 * rewarded video and home go straight to AdsCtrl and the menu handler. Stop cancels the tweens and
 * drops the subscriptions, whose handlers hold `this`. The IsAdsWatched flag lives in the
 * settings, not in the state, so the level-complete screen can read it afterwards.
 */
#include "games/slidebox/menu/menu_state_in_game.h"

#include "engine/core/log.h"
#include "games/slidebox/game/ads_ctrl.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/init_data.h"
#include "games/slidebox/menu/cell_introductions.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_ui_helpers.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "games/slidebox/slidebox_identity.h"
#include "games/slidebox/steps/step_manager.h"
#include "shell/timer/time_manager.h"

namespace slidebox {

namespace {

// The introduction line under the board shows `text`; an empty one hides it.
void ShowLine(const engine::Ref<engine::Text>& line, const std::string& text) {
    // Reads the reference at each call, because the delayed lines arrive seconds later: a text
    // that is gone by then is passed over.
    if (engine::Text* shown = line.get()) {
        shown->text = text;
        shown->gameObject().setActive(!text.empty());
    }
}

}  // namespace

MenuStateInGame::MenuStateInGame(MenuHandler& handler, Settings& settings, const SceneObjSettings& scene)
    : MenuState(handler), settings_(settings), scene_(scene) {}

void MenuStateInGame::Start() {
    const auto& sc = menuHandler.scSettings();
    settings_.IsAdsWatched = false;
    SetShown(sc.panelInGame, true);
    SetShown(sc.panelLine, true);
    SetShown(sc.uiBackGround, false);
    if (auto* t = scene_.txtLevel.get()) {
        t->gameObject().setActive(true);
        t->text = std::string("关卡 ").append(std::to_string(menuHandler.CurrentLevel()));
    }
    // A fade may have left the title partly transparent, so its alpha is restored along with its
    // text.
    SetAlpha(scene_.txtLevel, 1);
    if (auto* timer = TimeManager::nInstace.get()) {
        timer->SetTimer(kGame.number(), 0);
        // The count shows from its first second; until then it reads 0.
        if (auto* clock = scene_.txtTime.get()) clock->text = TimeManager::TImeConversion(0);
        timer->StarTime(scene_.txtTime.get());
    } else {
        engine::log().error("MenuStateInGame: no TimeManager in the scene; the play time is not counted");
    }
    SetAlpha(scene_.imgTrnMaker, 1);
    // Step back starts dim, since a level just begun has no step to undo; signalMakeStep brightens
    // it later.
    SetAlpha(scene_.imgStepBack, settings_.alphaBtnStepBack);
    const AdsData* ads = menuHandler.AdsDataObj();
    // The result is dropped: the call only brings the instance up, so that the Exists test below
    // finds it and subscribes to the end of the video.
    if (ads && ads->isUnityAdsEnabled) AdsCtrl::GetInstance();
    SetShown(scene_.btnRewVideo, false);
    IntroduceNewCells();

    auto& s = subscriptions_;
    if (signalMakeStep) s.push_back(play::Subscription::To(*signalMakeStep, [this] { UpdateStepBackLook(); }));
    s.push_back(play::Subscription::To(MenuEvents::OnBtnRestart, [this] { ResponseRestart(); }));
    s.push_back(play::Subscription::To(MenuEvents::OnBtnTransparentMaker, [this] { ResponseTransparent(); }));
    s.push_back(play::Subscription::To(MenuEvents::OnBtnStepBack, [this] { ResponseStepBack(); }));
    s.push_back(play::Subscription::To(MenuEvents::OnBtnHome, [this] { menuHandler.ResponseBtnHome(); }));
    s.push_back(play::Subscription::To(MenuEvents::OnBtnRewVideo, [] { AdsCtrl::GetInstance().RewardedVideo(); }));
    if (AdsCtrl::Exists())
        s.push_back(play::Subscription::To(AdsCtrl::GetInstance().OnRewVideoFinished,
                                           [this] { ResponseVideoFinished(); }));
}

// Gives each new kind of cell its own slot of kLineSeconds. With two new kinds the first line
// shows at once, the second at 3.5 s, and the line is cleared at 7 s.
void MenuStateInGame::IntroduceNewCells() {
    // Cleared before the early return, so no earlier line stays up when the level or the tweens
    // are missing.
    ShowLine(scene_.txtIntro, "");
    const LevelManager* levels = menuHandler.levelLoader;
    const LevelData* level = levels ? levels->Level(menuHandler.CurrentLevel()) : nullptr;
    const engine::Ref<engine::GameObject> panel = menuHandler.scSettings().panelInGame;
    engine::Tweens* tweens = TweensOf(panel);
    if (!level || !tweens) return;
    // One line shows at a time, each long enough to read; the last one goes when its time is up.
    constexpr float kLineSeconds = 3.5f;
    float at = 0;
    for (const CellIntroduction* intro : IntroductionsOf(*level)) {
        // A known kind takes no time slot, so the remaining lines follow each other without a gap.
        if (PrefsCenter::IsIntroduced(intro->storedKey)) continue;
        // Marked when shown: a kind whose line never came (the level left first) is introduced next time.
        auto show = [line = scene_.txtIntro, intro] {
            PrefsCenter::SetIntroduced(intro->storedKey);
            ShowLine(line, intro->toast);
        };
        // `at` is still exactly 0 only for the first new kind; that one shows directly and needs
        // no handle.
        if (at == 0) show();
        else introductions_.push_back(tweens->delay(*panel, at, show));
        at += kLineSeconds;
    }
    // `at` now stands at the end of the last line. It is 0 when nothing was new, and then there is
    // nothing to hide.
    if (at > 0) introductions_.push_back(tweens->delay(*panel, at, [line = scene_.txtIntro] { ShowLine(line, ""); }));
}

void MenuStateInGame::ResponseRestart() {
    if (restartTrigger) restartTrigger->Fire();
    // A restart also ends the see-through mode: the signal and the button's alpha change together,
    // because ResponseTransparent reads the mode from that alpha.
    if (transparentTrigger) transparentTrigger->Fire(false);
    SetAlpha(scene_.imgTrnMaker, 1);
    SetAlpha(scene_.imgStepBack, settings_.alphaBtnStepBack);
    engine::Text* text = scene_.txtLevel.get();
    engine::Tweens* tweens = TweensOf(scene_.txtLevel);
    if (!text || !tweens) return;
    // A second press during the flash ends the old sequence first; otherwise two would drive the
    // same alpha. A full flash takes twice restartFlashTime, 0.5 s by default.
    flashSequence_.kill();
    flashSequence_ = tweens->sequence(text->gameObject());
    flashSequence_.append(tweens->fadeTo(*text, 0, settings_.restartFlashTime))
        .append(tweens->fadeTo(*text, 1, settings_.restartFlashTime));
}

void MenuStateInGame::ResponseTransparent() {
    // The button's alpha is the only record of the mode: 1 means off, anything else on. So
    // alphaBtnTrn must differ from 1, or the mode could not be switched off again.
    if (AlphaOf(scene_.imgTrnMaker) != 1.0f) {
        if (transparentTrigger) transparentTrigger->Fire(false);
        SetAlpha(scene_.imgTrnMaker, 1);
    } else {
        if (transparentTrigger) transparentTrigger->Fire(true);
        SetAlpha(scene_.imgTrnMaker, settings_.alphaBtnTrn);
    }
}

bool MenuStateInGame::CanStepBack() const { return stepManager && stepManager->CanStepBack(); }

void MenuStateInGame::ResponseStepBack() {
    if (CanStepBack() && returnStepTrigger) returnStepTrigger->Fire();
    // Refreshed after the signal, so the button shows what the step manager reports once the
    // handlers have run.
    UpdateStepBackLook();
}

void MenuStateInGame::UpdateStepBackLook() {
    SetAlpha(scene_.imgStepBack, CanStepBack() ? 1.0f : settings_.alphaBtnStepBack);
}

void MenuStateInGame::ResponseVideoFinished() {
    // Set before the signal goes out, so whatever the signal sets off already reads the level as
    // skipped.
    settings_.IsAdsWatched = true;
    if (rewardedAdTrigger) rewardedAdTrigger->Fire();
}

void MenuStateInGame::Stop() {
    const auto& sc = menuHandler.scSettings();
    SetShown(sc.panelInGame, false);
    SetShown(sc.panelLine, false);
    SetShown(sc.uiBackGround, false);
    SetShown(scene_.btnRewVideo, false);
    if (auto* t = scene_.txtLevel.get()) t->gameObject().setActive(false);
    flashSequence_.kill();
    // Lines still waiting are cancelled before they show and so are not marked as introduced; left
    // running, they would appear over the next screen.
    for (engine::TweenHandle& line : introductions_) line.kill();
    introductions_.clear();
    ShowLine(scene_.txtIntro, "");
    subscriptions_.clear();
}

}  // namespace slidebox
