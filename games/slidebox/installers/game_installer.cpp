/*
 * Registers the board's signals, scene records and services with the scene's container. Each
 * service is described by a lambda that resolves its constructor arguments from the container, so
 * what one service needs from another is written here and nowhere in the services. The tuning
 * records come from GameSettingsInstaller and LeaderBoardSettingsInstaller, and the menu handler
 * from MenuInstaller, so their bindings must be present before these services are resolved.
 */
#include "games/slidebox/installers/game_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/game_controller.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/moves/square_manager.h"
#include "games/slidebox/social/leader_board_settings.h"
#include "games/slidebox/social/share_settings.h"
#include "games/slidebox/steps/step_manager.h"

#include <memory>

namespace slidebox {

using engine::di::Container;

void GameInstaller::InstallBindings(Container& c) {
    // One side of a signal resolves the signal itself and the other its Trigger: for
    // StarHoverSignal, SquareManager gets the Trigger and LevelManager the signal.
    c.DeclareSignal<StarHoverSignal>();
    c.DeclareSignal<StarUnHoverSignal>();
    c.DeclareSignal<CompleteLevelSignal>();
    c.DeclareSignal<RestartSignal>();
    c.DeclareSignal<SquaresTransparentSignal>();
    c.DeclareSignal<MakeStepSignal>();
    c.DeclareSignal<ReturnStepSignal>();
    c.DeclareSignal<NextLevelSignal>();
    c.DeclareSignal<LoadChoosenLevelSignal>();
    c.DeclareSignal<FinishedRewardedAd>();

    c.BindInstance(settings.gameFieldManager);
    c.BindInstance(settings.audioPlayer);

    c.BindSingle<LeaderBoardSettings>([](Container& k) {
        return std::make_unique<LeaderBoardSettings>(k.Resolve<LeaderBoardSettings::Settings>());
    }).WithHooks();
    c.BindNewComponentOnNewObject<AsyncProcessor>("AsyncProcessor");
    c.BindSingle<GameFieldManager>([](Container& k) {
        return std::make_unique<GameFieldManager>(k.Resolve<GameFieldManager::SceneObjSettings>(),
                                                  k.Resolve<GameFieldManager::Settings>());
    }).WithHooks();
    // AudioPlayer is resolved here though it is bound further down, so nothing may resolve
    // SquareManager before InstallBindings has finished.
    c.BindSingle<SquareManager>([](Container& k) {
        return std::make_unique<SquareManager>(
            k.Resolve<SquareManager::Settings>(), k.Resolve<GameFieldManager>(), k.Resolve<AsyncProcessor>(),
            k.Resolve<StarHoverSignal::Trigger>(), k.Resolve<StarUnHoverSignal::Trigger>(),
            k.Resolve<SquaresTransparentSignal>(), k.Resolve<MakeStepSignal::Trigger>(), k.Resolve<AudioPlayer>());
    }).WithHooks();
    // Links the star signals to the end of a level: it takes both star signals from SquareManager
    // and holds the trigger of CompleteLevelSignal, which GameController receives.
    c.BindSingle<LevelManager>([](Container& k) {
        return std::make_unique<LevelManager>(k.Resolve<GameFieldManager>(), k.Resolve<StarHoverSignal>(),
                                              k.Resolve<StarUnHoverSignal>(), k.Resolve<CompleteLevelSignal::Trigger>(),
                                              k.Resolve<AsyncProcessor>(), k.Resolve<LevelManager::Settings>(),
                                              k.Resolve<AudioPlayer>());
    }).WithHooks();
    // Shares SquareManager::Settings with SquareManager, so a change to that record reaches both.
    c.BindSingle<StepManager>([](Container& k) {
        return std::make_unique<StepManager>(k.Resolve<GameFieldManager>(), k.Resolve<MakeStepSignal>(),
                                             k.Resolve<ReturnStepSignal>(), k.Resolve<SquareManager::Settings>(),
                                             k.Resolve<SquareManager>());
    }).WithHooks();
    // The menu handler is set as a field and not passed to the constructor, because MenuHandler in
    // turn needs this controller; two constructors asking for each other could never finish.
    c.BindSingle<GameController>([](Container& k) {
         return std::make_unique<GameController>(
             k.Resolve<GameController::Settings>(), k.Resolve<SquareManager>(), k.Resolve<GameFieldManager>(),
             k.Resolve<LevelManager>(), k.Resolve<StepManager>(), k.Resolve<AsyncProcessor>(),
             k.Resolve<CompleteLevelSignal>(), k.Resolve<RestartSignal>(), k.Resolve<NextLevelSignal>(),
             k.Resolve<LoadChoosenLevelSignal>(), k.Resolve<FinishedRewardedAd>());
     })
        .WithHooks()
        .WithFields([](GameController& g, Container& k) { g.menuHandler = &k.Resolve<MenuHandler>(); });
    c.BindSingle<AudioPlayer>([](Container& k) {
        return std::make_unique<AudioPlayer>(k.Resolve<AudioPlayer::SceneObjSettings>());
    }).WithHooks();
    c.BindSingle<ShareSettings>([](Container& k) {
        return std::make_unique<ShareSettings>(k.Resolve<ShareSettings::Settings>());
    }).WithHooks();
}

}  // namespace slidebox
