#pragma once
// The level-complete screen: the star pulse, the play time, next level,
// select level, share. It stores the level's best time, asks for an
// interstitial on even levels from 4 on, and leaves the leaderboard
// submission to run when the scene is left.
#include "engine/di/signal.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphic.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/menu/menu_state.h"
#include "games/slidebox/menu/menu_state_in_game.h"
#include "shell/play/subscription.h"

#include <vector>

namespace slidebox {

class ShareSettings;

class MenuStateLevelComplete : public MenuState {
public:
    struct Settings {
        float starAnimSpeed = 0.5f;
        float starScaler = 1.15f;
        float durationBackAnim = 0.35f;
        engine::Color colorSolve{0.96f, 0.76f, 0.26f, 1};
        engine::Color colorSkipped{0.7f, 0.7f, 0.7f, 1};
    };
    struct SceneObjSettings {
        engine::Ref<engine::Image> star;
        engine::Ref<engine::Text> txtLevel;
        engine::Ref<engine::Text> hsTime;
        engine::Ref<engine::GameObject> btnNextLevel;
        engine::Ref<engine::GameObject> labelSkipped;
        engine::Ref<engine::Image> backGroundAnimated;
        engine::Ref<engine::GameObject> objectsHolder;
    };
    using Factory = engine::di::Factory<MenuStateLevelComplete>;

    MenuStateLevelComplete(MenuHandler& handler, const Settings& settings, const SceneObjSettings& scene,
                           const MenuStateInGame::Settings& inGameSettings, ShareSettings& shareSettings);

    // Filled by the container.
    LevelManager* levelManager = nullptr;
    NextLevelSignal::Trigger* nextLevelTrigger = nullptr;

    void Start() override;
    void Stop() override;

    // Sends (game 9, level, LeaderboardTotal(level)) to the leaderboard.
    static void SubmitLeaderboard(int level);
    // The best times of levels 1..level summed, kept within the 32-bit range.
    static int LeaderboardTotal(int level);

private:
    void StartStarPulse();
    void ResponseShare();

    const Settings& settings_;
    const SceneObjSettings& scene_;
    const MenuStateInGame::Settings& inGameSettings_;
    ShareSettings& shareSettings_;
    engine::Sequence starPulse_;
    engine::TweenHandle backFade_, revealObjects_;
    engine::Vec3 starScale_{1, 1, 1};
    bool starScaleKept_ = false;
    std::vector<play::Subscription> subscriptions_;  // from Start until Stop
};

}  // namespace slidebox
