#include "games/slidebox/menu/menu_state_in_game.h"

#include "engine/core/log.h"
#include "games/slidebox/game/ads_ctrl.h"
#include "games/slidebox/game/init_data.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_ui_helpers.h"
#include "games/slidebox/steps/step_manager.h"
#include "shell/timer/time_manager.h"

namespace slidebox {

namespace {
constexpr int kSlideboxGameId = 9;
}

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
    SetAlpha(scene_.txtLevel, 1);
    if (auto* timer = TimeManager::nInstace.get()) {
        timer->SetTimer(kSlideboxGameId, 0);
        timer->StarTime(scene_.txtTime.get());
    } else {
        engine::log().error("MenuStateInGame: no TimeManager in the scene; the play time is not counted");
    }
    SetAlpha(scene_.imgTrnMaker, 1);
    SetAlpha(scene_.imgStepBack, settings_.alphaBtnStepBack);
    const AdsData* ads = menuHandler.AdsDataObj();
    if (ads && ads->isUnityAdsEnabled) AdsCtrl::GetInstance();
    SetShown(scene_.btnRewVideo, false);

    if (signalMakeStep) makeStepId_ = signalMakeStep->Subscribe([this] { UpdateStepBackLook(); });
    restartId_ = MenuEvents::OnBtnRestart.Subscribe([this] { ResponseRestart(); });
    transparentId_ = MenuEvents::OnBtnTransparentMaker.Subscribe([this] { ResponseTransparent(); });
    stepBackId_ = MenuEvents::OnBtnStepBack.Subscribe([this] { ResponseStepBack(); });
    homeId_ = MenuEvents::OnBtnHome.Subscribe([this] { menuHandler.ResponseBtnHome(); });
    rewVideoId_ = MenuEvents::OnBtnRewVideo.Subscribe([] { AdsCtrl::GetInstance().RewardedVideo(); });
    if (AdsCtrl::Exists())
        videoFinishedId_ = AdsCtrl::GetInstance().OnRewVideoFinished.Subscribe([this] { ResponseVideoFinished(); });
}

void MenuStateInGame::ResponseRestart() {
    if (restartTrigger) restartTrigger->Fire();
    if (transparentTrigger) transparentTrigger->Fire(false);
    SetAlpha(scene_.imgTrnMaker, 1);
    SetAlpha(scene_.imgStepBack, settings_.alphaBtnStepBack);
    engine::Text* text = scene_.txtLevel.get();
    engine::Tweens* tweens = TweensOf(scene_.txtLevel);
    if (!text || !tweens) return;
    flashSequence_.kill();
    flashSequence_ = tweens->sequence(text->gameObject());
    flashSequence_.append(tweens->fadeTo(*text, 0, settings_.restartFlashTime))
        .append(tweens->fadeTo(*text, 1, settings_.restartFlashTime));
}

void MenuStateInGame::ResponseTransparent() {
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
    UpdateStepBackLook();
}

void MenuStateInGame::UpdateStepBackLook() {
    SetAlpha(scene_.imgStepBack, CanStepBack() ? 1.0f : settings_.alphaBtnStepBack);
}

void MenuStateInGame::ResponseVideoFinished() {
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
    if (signalMakeStep) signalMakeStep->Unsubscribe(makeStepId_);
    MenuEvents::OnBtnRestart.Unsubscribe(restartId_);
    MenuEvents::OnBtnTransparentMaker.Unsubscribe(transparentId_);
    MenuEvents::OnBtnStepBack.Unsubscribe(stepBackId_);
    MenuEvents::OnBtnHome.Unsubscribe(homeId_);
    MenuEvents::OnBtnRewVideo.Unsubscribe(rewVideoId_);
    if (AdsCtrl::Exists()) AdsCtrl::GetInstance().OnRewVideoFinished.Unsubscribe(videoFinishedId_);
    makeStepId_ = restartId_ = transparentId_ = stepBackId_ = homeId_ = rewVideoId_ = videoFinishedId_ = 0;
}

}  // namespace slidebox
