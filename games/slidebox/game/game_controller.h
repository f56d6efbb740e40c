#pragma once
// GameController: the frame-driven state machine of the game scene. It loads
// the chosen level, turns taps on squares into moves, records a solved level,
// hands over to the level-complete screen (and the rating prompt), restarts
// and advances to the next level.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/di/signal.h"
#include "engine/routines/routine.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/game/game_states.h"
#include "games/slidebox/game/init_data.h"
#include "shell/play/subscription.h"

#include <memory>
#include <vector>

namespace engine {
class Physics2D;
}

namespace slidebox {

class AsyncProcessor;
class Square;
class GameFieldManager;
class LevelManager;
class MenuHandler;
class SquareManager;
class StepManager;

class GameController : public engine::di::IInitializable, public engine::di::ITickable, public engine::di::IDisposable {
public:
    struct Settings {
        float waitTimeAfterCom = 0.6f;  // seconds from solving to the level-complete screen
    };

    GameController(const Settings& settings, SquareManager& squareManager, GameFieldManager& fieldManager,
                   LevelManager& levelManager, StepManager& stepManager, AsyncProcessor& asyncProcessor,
                   CompleteLevelSignal& completeLevel, RestartSignal& restart, NextLevelSignal& nextLevel,
                   LoadChoosenLevelSignal& loadLevel, FinishedRewardedAd& finishedRewardedAd);
    ~GameController() override;

    MenuHandler* menuHandler = nullptr;  // filled by the container

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    int CurrentLevel = 1;
    GameStates state = GameStates::NonPlay;
    const InitData& InitDataObj() const;
    void SetStateNonPlay() { state = GameStates::NonPlay; }

    void ResponseRestart();
    void ResponseCompleteLvl();
    void ResponseNextLevel();
    void ResponseLevelLoad(int levelNumber);
    void ReponseFinishedRewAd();

    // Whether the rating prompt is due now.
    bool RateUsShow() const { return RateUsShow(InitDataObj().rateData, CurrentLevel); }
    // The decision from the rating data and the stored prompt status and counters.
    static bool RateUsShow(const RateData& rate, int currentLevel);
    void InterstitialAdShow();

    GameStates stateCheck() const { return stateCheck_; }
    int interAdCount() const { return interAdCount_; }

private:
    void LoadLevel();
    void HandleTap();
    // The square a tap at `point` (the board's plane) is for: the one drawn
    // there, else, while a move runs, the one whose cell it is; null for none.
    Square* TappedSquare(engine::Physics2D& physics, engine::Vec2 point) const;
    void CompleteLevel();
    engine::Routine PostGameRoutine(float wait);

    Settings settings_;
    SquareManager& squareManager_;
    GameFieldManager& fieldManager_;
    LevelManager& levelManager_;
    StepManager& stepManager_;
    engine::Ref<AsyncProcessor> async_;
    CompleteLevelSignal& completeLevelSignal_;
    RestartSignal& restartSignal_;
    NextLevelSignal& nextLevelSignal_;
    LoadChoosenLevelSignal& loadLevelSignal_;
    FinishedRewardedAd& finishedRewardedAdSignal_;

    GameStates stateCheck_ = GameStates::PostGame;
    std::unique_ptr<InitData> initData_;
    int interAdCount_ = 0;
    float postGameWaitTime_ = 0;
    std::vector<play::Subscription> subscriptions_;  // from Initialize until Dispose
};

}  // namespace slidebox
