/*
 * Runs the game scene as a state machine stepped by Tick. Signal handlers mostly just set the
 * state and the level number, and the next Tick does the work: PreGame loads the level and passes
 * to Playing, Playing turns presses into queued square moves, and PostGame starts a routine that
 * opens the level-complete screen. A second variable remembers the last state handled, so the
 * entry work of PreGame and PostGame runs once per entry. Initialize must run first, as it reads
 * the settings and subscribes the handlers. Progress and counters live in PrefsCenter.
 */
#include "games/slidebox/game/game_controller.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/res/resources.h"
#include "engine/ui/event_system.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/field/constants.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/ads_ctrl.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/moves/square_manager.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "games/slidebox/steps/step_manager.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace slidebox {

GameController::GameController(const Settings& settings, SquareManager& squareManager, GameFieldManager& fieldManager,
                               LevelManager& levelManager, StepManager& stepManager, AsyncProcessor& asyncProcessor,
                               CompleteLevelSignal& completeLevel, RestartSignal& restart, NextLevelSignal& nextLevel,
                               LoadChoosenLevelSignal& loadLevel, FinishedRewardedAd& finishedRewardedAd)
    : settings_(settings),
      squareManager_(squareManager),
      fieldManager_(fieldManager),
      levelManager_(levelManager),
      stepManager_(stepManager),
      async_(asyncProcessor),
      completeLevelSignal_(completeLevel),
      restartSignal_(restart),
      nextLevelSignal_(nextLevel),
      loadLevelSignal_(loadLevel),
      finishedRewardedAdSignal_(finishedRewardedAd) {}

GameController::~GameController() = default;

const InitData& GameController::InitDataObj() const {
    // Stands in until Initialize has built the real record, so callers get the defaults, with
    // adverts and rating prompt off, rather than a null dereference.
    static const InitData none;
    return initData_ ? *initData_ : none;
}

void GameController::Initialize() {
    CurrentLevel = 1;
    AsyncProcessor* async = async_.get();
    initData_ = std::make_unique<InitData>(async ? async->world().system<engine::Resources>() : nullptr);
    if (initData_->adsData.isAdmobEnabled) AdsCtrl::GetInstance().InitAdmob(*initData_);
    // Without a pending test level the state stays NonPlay, and Tick does nothing until a signal
    // changes it.
    if (PrefsCenter::IsTestLevel()) state = GameStates::PreGame;
    // Advert spacing counts from the stored total, so completions from earlier sessions don't
    // bring an advert forward.
    interAdCount_ = PrefsCenter::LevelsCompleteQTY();
    // First launch only: level 1 has to be unlocked here, since other levels are unlocked by
    // finishing the one before. Setting the count to 1 keeps later launches from turning the sound
    // back on.
    if (PrefsCenter::GameEnterCount() == 0) {
        PrefsCenter::SetLevelStatus(1, LevelStatus::UnLocked);
        PrefsCenter::SetIsSoundOn(true);
        PrefsCenter::SetGameEnterCount(1);
    }
    subscriptions_.push_back(play::Subscription::To(restartSignal_, [this] { ResponseRestart(); }));
    subscriptions_.push_back(play::Subscription::To(completeLevelSignal_, [this] { ResponseCompleteLvl(); }));
    subscriptions_.push_back(play::Subscription::To(nextLevelSignal_, [this] { ResponseNextLevel(); }));
    subscriptions_.push_back(play::Subscription::To(loadLevelSignal_, [this](int n) { ResponseLevelLoad(n); }));
    subscriptions_.push_back(play::Subscription::To(finishedRewardedAdSignal_, [this] { ReponseFinishedRewAd(); }));
}

void GameController::Dispose() {
    // The callbacks capture this, so they must not outlive the controller.
    subscriptions_.clear();
}

void GameController::Tick() {
    switch (state) {
    case GameStates::NonPlay: break;
    case GameStates::PreGame:
        if (state != stateCheck_) {
            stateCheck_ = state;
            LoadLevel();
            stepManager_.ClearSteps();
            if (menuHandler) menuHandler->ChangeState(MenuStates::PreInGame);
            state = GameStates::Playing;
        }
        break;
    case GameStates::Playing:
        // Re-arms both one-time branches. Without it, choosing another level while playing would
        // find stateCheck_ still at PreGame from the previous load, and the new level would never
        // be loaded.
        stateCheck_ = GameStates::Playing;
        HandleTap();
        squareManager_.PlayQueued();
        break;
    case GameStates::PostGame:
        if (state != stateCheck_) {
            stateCheck_ = state;
            // The wait is passed by value, so changing postGameWaitTime_ later doesn't affect a
            // routine already started.
            if (AsyncProcessor* async = async_.get()) async->startRoutine(PostGameRoutine(postGameWaitTime_));
            else engine::log().error("GameController: no routine runner; the level-complete screen cannot open");
        }
        break;
    default:
        engine::log().critical("GameController: state {} is not a game state", static_cast<int>(state));
        assert(false && "game state outside the enumeration");
        // Stops the program even where NDEBUG removes the assert.
        std::abort();
    }
}

void GameController::LoadLevel() {
    int number = CurrentLevel;
    if (PrefsCenter::IsTestLevel()) {
        number = PrefsCenter::TestLevelNumber();
        // The flag is used up here, so the test level overrides the chosen number for one load
        // only; CurrentLevel then continues from the test number.
        PrefsCenter::SetIsTestLevel(false);
    }
    CurrentLevel = number;
    // Queued requests hold plain Square pointers; dropping them before the board changes keeps a
    // tap meant for the old level from moving a piece in the new one.
    squareManager_.ClearQueued();
    levelManager_.LoadLevel(number, 1);
}

void GameController::HandleTap() {
    AsyncProcessor* async = async_.get();
    if (!async) return;
    engine::World& world = async->world();
    auto* events = world.system<engine::EventSystem>();
    if (!events || !events->pointerPressedThisFrame()) return;
    // A press on something drawn over the board (an overlay's button) is that element's, not a square's.
    if (events->raycast(world, events->pointerPressPosition())) return;
    engine::Camera* camera = engine::Camera::main(world);
    auto* physics = world.system<engine::Physics2D>();
    if (!camera || !physics) return;
    const std::optional<engine::Vec2> point = engine::Physics2D::planePointUnder(*camera, events->pointerPressPosition());
    if (!point) return;
    if (Square* square = TappedSquare(*physics, *point)) {
        SquareManager* squares = &squareManager_;
        // Captures copies of the pointers, not references to locals, because the request may run
        // after this function has returned.
        squares->Request([squares, square] { squares->Move(*square); });
    }
}

Square* GameController::TappedSquare(engine::Physics2D& physics, engine::Vec2 point) const {
    AsyncProcessor* async = async_.get();
    if (!async) return nullptr;
    for (engine::Collider2D* hit : physics.overlapPointAll(async->world(), point)) {
        if (hit->gameObject().name().find(Constants::_nameSquare) == std::string::npos) continue;
        if (Square* square = fieldManager_.DefineSquare(&hit->gameObject())) return square;
        engine::log().error("squareDefined can't be defined");
        return nullptr;
    }
    // While the board moves, a second tap often lands where the square was
    // when the move began (it has slid on from under the finger): that tap is
    // the square's whose cell it is.
    if (!squareManager_.IsBusy()) return nullptr;
    // Half a cell each way from the centre, borders excluded. With a distance of 1 and a cell at
    // (2, 3), a tap at (2.4, 3.3) matches, while one at (2.5, 3) does not.
    const float half = fieldManager_.CellsDistance() / 2;
    for (Square* square : fieldManager_.Squares()) {
        if (!square->IsActive() || !square->CellUnder) continue;
        const engine::Vec2 cell = square->CellUnder->Pos().xy();
        if (std::fabs(cell.x - point.x) < half && std::fabs(cell.y - point.y) < half) return square;
    }
    return nullptr;
}

// Goes straight to Playing because RestartLevel handles the reload itself; passing through PreGame
// would load the level a second time.
void GameController::ResponseRestart() {
    squareManager_.ClearQueued();
    stepManager_.ClearSteps();
    levelManager_.RestartLevel(CurrentLevel);
    state = GameStates::Playing;
}

void GameController::CompleteLevel() {
    // Counts completions, not distinct levels: solving the same level again adds one more.
    PrefsCenter::SetLevelsCompleteQTY(PrefsCenter::LevelsCompleteQTY() + 1);
    PrefsCenter::SetLevelStatus(CurrentLevel, LevelStatus::Passed);
    // Only a Locked level is changed, so a next level already Passed keeps that status when this
    // one is replayed.
    if (PrefsCenter::GetLevelStatus(CurrentLevel + 1) == LevelStatus::Locked)
        PrefsCenter::SetLevelStatus(CurrentLevel + 1, LevelStatus::UnLocked);
}

void GameController::ResponseCompleteLvl() {
    CompleteLevel();
    state = GameStates::PostGame;
    postGameWaitTime_ = settings_.waitTimeAfterCom;
}

void GameController::ResponseNextLevel() {
    state = GameStates::PreGame;
    CurrentLevel += 1;
}

void GameController::ResponseLevelLoad(int levelNumber) {
    CurrentLevel = levelNumber;
    state = GameStates::PreGame;
}

// Unlocks the next level and counts a completion like a solve does, but leaves the current level's
// own status alone and asks for no delay before the screen.
void GameController::ReponseFinishedRewAd() {
    PrefsCenter::SetLevelsCompleteQTY(PrefsCenter::LevelsCompleteQTY() + 1);
    if (PrefsCenter::GetLevelStatus(CurrentLevel + 1) == LevelStatus::Locked)
        PrefsCenter::SetLevelStatus(CurrentLevel + 1, LevelStatus::UnLocked);
    postGameWaitTime_ = 0;
    state = GameStates::PostGame;
}

bool GameController::RateUsShow(const RateData& rate, int currentLevel) {
    if (!rate.isEnabled) return false;
    switch (PrefsCenter::RateUs()) {
    case PrefsCenter::RateUsStatus::NotShownYet: return currentLevel >= rate.afterLevel;
    case PrefsCenter::RateUsStatus::Later:
        // Measured from the total saved for the Later answer: with 12 saved and laterGamesCount
        // 10, the prompt is due again at 22 completions.
        return PrefsCenter::LevelsCompleteQTY() - PrefsCenter::LaterRateLevelSaved() >= rate.laterGamesCount;
    case PrefsCenter::RateUsStatus::BannedToShow: return false;
    }
    return false;
}

void GameController::InterstitialAdShow() {
    const AdsData& ads = InitDataObj().adsData;
    const int completed = PrefsCenter::LevelsCompleteQTY();
    // With interAdFreq 3 and the last mark at 10, a total of 12 shows nothing; 13 shows an advert
    // and moves the mark to 13.
    if (std::abs(completed - interAdCount_) >= ads.interAdFreq && ads.isAdmobEnabled) {
        AdsCtrl::GetInstance().AdmobShowinterstitial();
        interAdCount_ = completed;
    }
}

engine::Routine GameController::PostGameRoutine(float wait) {
    co_await engine::WaitSeconds{wait};
    // Checked after the wait, just before use.
    if (!menuHandler) co_return;
    menuHandler->ChangeState(MenuStates::LevelComplete);
    // The rating prompt takes the advert's place, so one level end never brings both.
    if (RateUsShow()) menuHandler->ChangeState(MenuStates::Rate);
    else InterstitialAdShow();
}

}  // namespace slidebox
