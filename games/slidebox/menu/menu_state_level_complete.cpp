/*
 * Closes a finished level. Start stops the clock, stores the time, may ask for an interstitial,
 * fills in the labels and leaves the leaderboard submission in MenuEvents::OnSavePH. The backdrop
 * then fades in over hidden objects, and a delay of the same length swaps it for them. Stop ends
 * the tweens, restores the star's size and drops the subscriptions, but leaves OnSavePH set, which
 * is why that handler uses nothing of this object.
 */
#include "games/slidebox/menu/menu_state_level_complete.h"

#include "ads/ads_control.h"
#include "engine/core/log.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_ui_helpers.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "games/slidebox/social/share_ctrl.h"
#include "games/slidebox/slidebox_identity.h"
#include "games/slidebox/social/share_settings.h"
#include "shell/core/game_data.h"
#include "shell/data/data_save.h"
#include "shell/rank/rank_control.h"
#include "shell/play/level_progress.h"
#include "shell/timer/time_manager.h"

#include <algorithm>

namespace slidebox {


MenuStateLevelComplete::MenuStateLevelComplete(MenuHandler& handler, const Settings& settings,
                                               const SceneObjSettings& scene,
                                               const MenuStateInGame::Settings& inGameSettings,
                                               ShareSettings& shareSettings)
    : MenuState(handler),
      settings_(settings),
      scene_(scene),
      inGameSettings_(inGameSettings),
      shareSettings_(shareSettings) {}

int MenuStateLevelComplete::LeaderboardTotal(int level) { return play::LevelProgress(kGame).BestTimeTotal(level); }

// Static, so the handler left in OnSavePH can call it after this screen is gone. Without a
// leaderboard client the total is only logged as not submitted.
void MenuStateLevelComplete::SubmitLeaderboard(int level) {
    const int total = LeaderboardTotal(level);
    if (RankControl* rank = RankControl::Instance.get()) rank->Save(kGame.number(), level, total);
    else engine::log().warn("MenuStateLevelComplete: no leaderboard client; level {} is not submitted", level);
}

void MenuStateLevelComplete::Start() {
    const auto& sc = menuHandler.scSettings();
    const int level = menuHandler.CurrentLevel();

    engine::Image* back = scene_.backGroundAnimated.get();
    if (back) back->gameObject().setActive(true);
    // Made active at alpha 0, so the backdrop is there for the fade but not yet visible.
    SetAlpha(scene_.backGroundAnimated, 0);
    SetShown(scene_.objectsHolder, false);
    SetShown(sc.panelInGame, false);
    SetShown(sc.panelLevelComplete, true);

    // Stays 0 without a TimeManager, and then no best time is stored either.
    int seconds = 0;
    if (auto* timer = TimeManager::nInstace.get()) {
        // Stopped before it is read, so the time shown and stored is the final one.
        timer->StopTime();
        seconds = timer->GetTimer(kGame.number());
    }
    if (auto* t = scene_.hsTime.get()) t->text = std::string("耗时: ").append(std::to_string(seconds));
    // Under a second reads 0, which is no time: it must not wipe a best time kept before.
    if (seconds > 0) DataSave::SetBestTime(kGame.bestTimeId, level, seconds);
    else engine::log().warn("MenuStateLevelComplete: level {} took under a second; no best time is stored", level);

    // Once per completion: the screen opens again for the same one after the rating prompt.
    const int completion = PrefsCenter::LevelsCompleteQTY();
    // Levels 4, 6 and 8 pass the level test; 2 and 5 do not. The completion already served is kept
    // in the menu handler, because a new state object is made for each screen change and would
    // have forgotten it.
    if (level >= 4 && level % 2 == 0 && menuHandler.interstitialCompletion != completion) {
        menuHandler.interstitialCompletion = completion;
        if (AdsControl* ads = AdsControl::Instance.get()) ads->ShowInsert({});
        else engine::log().warn("MenuStateLevelComplete: no advert service; no interstitial after level {}", level);
    }

    SetShown(sc.uiBackGround, true);
    SetShown(sc.panelLine, true);
    SetShown(sc.panelAchievsLeaders, false);
    if (auto* t = scene_.txtLevel.get()) t->text = std::to_string(level);
    // After the last level, or before one that cannot be loaded, there is no next button.
    SetShown(scene_.btnNextLevel, menuHandler.LevelAvailable(level + 1));

    SetShown(scene_.labelSkipped, inGameSettings_.IsAdsWatched);
    if (auto* star = scene_.star.get()) star->setColor(inGameSettings_.IsAdsWatched ? settings_.colorSkipped
                                                                                    : settings_.colorSolve);
    StartStarPulse();

    subscriptions_.push_back(play::Subscription::To(MenuEvents::OnBtnNextLevel, [this] {
        if (nextLevelTrigger) nextLevelTrigger->Fire();
    }));
    subscriptions_.push_back(play::Subscription::To(MenuEvents::OnBtnSelectLevel,
                                                    [this] { menuHandler.ChangeState(MenuStates::LevelChoose); }));
    subscriptions_.push_back(play::Subscription::To(MenuEvents::OnBtnHome, [this] { menuHandler.ResponseBtnHome(); }));
    subscriptions_.push_back(play::Subscription::To(MenuEvents::OnBtnShare, [this] { ResponseShare(); }));
    // The highest level passed, read when the scene ends: replaying an
    // easier level never lowers the result sent. The count is kept by value:
    // the handler outlives this screen and the scene.
    const int levels = std::max(level, menuHandler.LevelsQty());
    // Assigned, not added: each completed level replaces the handler of the one before, so leaving
    // the scene submits once. It captures only the count, never `this`. The upper bound is the
    // larger of the two numbers: level 12 of 40 searches up to 40.
    MenuEvents::OnSavePH = [levels] {
        if (const int highest = PrefsCenter::HighestPassedLevel(levels); highest > 0) SubmitLeaderboard(highest);
        else engine::log().info("方块迷途: no level passed; nothing to submit");
    };

    engine::Tweens* tweens = TweensOf(scene_.backGroundAnimated);
    // Without a backdrop or tweens the delayed reveal would never run, so the objects hidden above
    // are shown at once.
    if (!back || !tweens) {
        SetShown(scene_.objectsHolder, true);
        SetShown(sc.panelAchievsLeaders, true);
        return;
    }
    backFade_ = tweens->fadeTo(*back, 1, settings_.durationBackAnim);
    const auto objects = scene_.objectsHolder;
    const auto achievs = sc.panelAchievsLeaders;
    const engine::Ref<engine::Image> backRef = scene_.backGroundAnimated;
    // Captures copies of the references, not `this`, and checks the backdrop again when the delay
    // ends. Once the fade is complete the backdrop is switched off and the objects take its place.
    revealObjects_ = tweens->delay(back->gameObject(), settings_.durationBackAnim, [objects, achievs, backRef] {
        if (auto* b = backRef.get()) b->gameObject().setActive(false);
        SetShown(objects, true);
        SetShown(achievs, true);
    });
}

// One round is wait, grow, wait, shrink, each starAnimSpeed long, plus one frame's time read when
// the sequence is built: a little over 2 s with the default 0.5.
void MenuStateLevelComplete::StartStarPulse() {
    engine::Image* star = scene_.star.get();
    engine::Tweens* tweens = TweensOf(scene_.star);
    if (!star || !tweens) return;
    engine::GameObject& o = star->gameObject();
    // The resting size is taken before the first tween; both scale steps are worked out from it,
    // so the rounds do not drift. A scale of 1 goes to 1.15 and back to 1.
    starScale_ = o.localScale();
    starScaleKept_ = true;
    const float s = settings_.starAnimSpeed;
    starPulse_ = tweens->sequence(o);
    starPulse_.appendInterval(s)
        .append(tweens->scaleTo(o, starScale_ * settings_.starScaler, s))
        .appendInterval(s)
        .append(tweens->scaleTo(o, starScale_, s))
        .appendInterval(o.world().time().deltaTime)
        .loops(engine::kLoopForever);
}

void MenuStateLevelComplete::ResponseShare() {
    ShareCtrl::ShareImageWithText(shareSettings_.GetMessage(menuHandler.CurrentLevel()), shareSettings_.UrlAdjust());
}

void MenuStateLevelComplete::Stop() {
    const auto& sc = menuHandler.scSettings();
    SetShown(sc.panelLevelComplete, false);
    SetShown(sc.panelInGame, false);
    SetShown(sc.uiBackGround, false);
    SetShown(sc.panelAchievsLeaders, false);
    SetShown(sc.panelLine, false);
    backFade_.kill();
    // Left running, the delay would show the objects and the achievements panel again over the
    // next screen.
    revealObjects_.kill();
    starPulse_.kill();
    // The pulse may be cut off while the star is enlarged, and the next completion would take that
    // as its resting size: 1.15 would then grow to about 1.32. If no pulse ever started,
    // starScale_ is just its default and the scene's own scale is left alone.
    if (auto* star = scene_.star.get(); star && starScaleKept_) star->gameObject().setLocalScale(starScale_);
    subscriptions_.clear();
}

}  // namespace slidebox
