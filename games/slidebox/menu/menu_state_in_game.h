#pragma once
// The in-game bar: restart, step back, see-through, home, the level and the
// play time.
#include "engine/di/signal.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphic.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/menu/menu_state.h"
#include "shell/play/subscription.h"

#include <vector>

namespace slidebox {

class LevelManager;
class StepManager;

class MenuStateInGame : public MenuState {
public:
    struct Settings {
        float alphaBtnTrn = 0.45f;       // see-through button while the mode is on
        float alphaBtnStepBack = 0.35f;  // step-back button with nothing to undo
        float restartFlashTime = 0.25f;
        bool IsAdsWatched = false;       // run-time: the level was skipped with a video
    };
    struct SceneObjSettings {
        engine::Ref<engine::Image> imgTrnMaker;
        engine::Ref<engine::Image> imgStepBack;
        engine::Ref<engine::Text> txtLevel;
        engine::Ref<engine::Text> txtTime;
        engine::Ref<engine::GameObject> btnRewVideo;
        engine::Ref<engine::Text> txtIntro;  // under the board: a new kind of cell introduced
    };
    using Factory = engine::di::Factory<MenuStateInGame>;

    MenuStateInGame(MenuHandler& handler, Settings& settings, const SceneObjSettings& scene);

    // Filled by the container.
    RestartSignal::Trigger* restartTrigger = nullptr;
    SquaresTransparentSignal::Trigger* transparentTrigger = nullptr;
    ReturnStepSignal::Trigger* returnStepTrigger = nullptr;
    FinishedRewardedAd::Trigger* rewardedAdTrigger = nullptr;
    StepManager* stepManager = nullptr;
    MakeStepSignal* signalMakeStep = nullptr;

    void Start() override;
    void Stop() override;

    void ResponseRestart();
    void ResponseTransparent();
    void ResponseStepBack();
    void UpdateStepBackLook();
    void ResponseVideoFinished();

private:
    bool CanStepBack() const;
    // A line under the board for each kind of cell the level shows for the
    // first time, one after another (a toast would float over the board's
    // bottom row, where such a cell may lie).
    void IntroduceNewCells();

    Settings& settings_;
    const SceneObjSettings& scene_;
    engine::Sequence flashSequence_;
    std::vector<engine::TweenHandle> introductions_;  // the lines still to come, and the last one's end
    std::vector<play::Subscription> subscriptions_;  // from Start until Stop
};

}  // namespace slidebox
