/*
 * Registers the screens' services with the scene's container: buttons, the menu handler, and a
 * factory for each screen state. MenuHandler asks MenuStateFactory for states, and each state is
 * built with the handler as its first argument. The states receive signal triggers, by which they
 * reach the board's services without holding them. Tuning records are bound by
 * MenuSettingInstaller and LeaderBoardSettingsInstaller, the board's services and signals by
 * GameInstaller; all must be in place before a state is made.
 */
#include "games/slidebox/installers/menu_installer.h"

#include "engine/di/container.h"
#include "games/slidebox/audio/audio_player.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/game_controller.h"
#include "games/slidebox/menu/menu_state_factory.h"
#include "games/slidebox/menu/menu_state_rate.h"
#include "games/slidebox/social/btn_game_center_ctrls.h"
#include "games/slidebox/social/leader_board_settings.h"
#include "games/slidebox/social/share_settings.h"
#include "games/slidebox/steps/step_manager.h"

#include <memory>

namespace slidebox {

using engine::di::Container;

void MenuInstaller::InstallBindings(Container& c) {
    // Takes two records: Settings, read from the menu settings file, and SceneSettings, bound at
    // the end of this method.
    c.BindSingle<BtnSoundCtrl>([](Container& k) {
        return std::make_unique<BtnSoundCtrl>(k.Resolve<BtnSoundCtrl::Settings>(), k.Resolve<BtnSoundCtrl::SceneSettings>(),
                                              k.Resolve<MenuHandler>());
    }).WithHooks();
    // This button and the next take the leaderboard record itself, not the LeaderBoardSettings
    // service that GameInstaller builds from the same record.
    c.BindSingle<BtnLeaderboardsCtrl>([](Container& k) {
        return std::make_unique<BtnLeaderboardsCtrl>(k.Resolve<LeaderBoardSettings::Settings>());
    }).WithHooks();
    c.BindSingle<BtnAchievsCtrl>([](Container& k) {
        return std::make_unique<BtnAchievsCtrl>(k.Resolve<LeaderBoardSettings::Settings>());
    }).WithHooks();
    // Receives factories and not finished states. A state needs MenuHandler and MenuHandler needs
    // this object, so building the states here would run in a circle. A new screen state needs its
    // factory added here as well as bound below.
    c.BindSingle<MenuStateFactory>([](Container& k) {
        return std::make_unique<MenuStateFactory>(
            k.Resolve<MenuStatePreInGame::Factory>(), k.Resolve<MenuStateInGame::Factory>(),
            k.Resolve<MenuStateLevelChoose::Factory>(), k.Resolve<MenuStateLevelComplete::Factory>(),
            k.Resolve<MenuStateRate::Factory>());
    });
    c.BindSingle<MenuHandler>([](Container& k) {
         return std::make_unique<MenuHandler>(k.Resolve<MenuHandler::Settings>(),
                                              k.Resolve<MenuHandler::SceneObjSettings>(),
                                              k.Resolve<MenuStateFactory>());
     })
        .WithHooks()
        .WithFields([](MenuHandler& m, Container& k) {
            // Set after construction because GameController holds the menu handler in the same
            // way; at least one side of such a pair must not ask for the other in its constructor.
            m.gameCtrl = &k.Resolve<GameController>();
            m.levelLoader = &k.Resolve<LevelManager>();
            m.async = &k.Resolve<AsyncProcessor>();
            m.audioPlayer = &k.Resolve<AudioPlayer>();
        });

    c.BindFactory<MenuStatePreInGame>(
        [](Container& k) {
            // Also takes the in-game screen's two records, so a change to those affects this
            // screen too.
            return std::make_unique<MenuStatePreInGame>(
                k.Resolve<MenuHandler>(), k.Resolve<MenuStatePreInGame::Settings>(),
                k.Resolve<MenuStatePreInGame::SceneObjSettings>(), k.Resolve<MenuStateInGame::Settings>(),
                k.Resolve<MenuStateInGame::SceneObjSettings>());
        },
        [](MenuStatePreInGame& s, Container& k) { s.levelLoader = &k.Resolve<LevelManager>(); });
    c.BindFactory<MenuStateInGame>(
        [](Container& k) {
            return std::make_unique<MenuStateInGame>(k.Resolve<MenuHandler>(), k.Resolve<MenuStateInGame::Settings>(),
                                                     k.Resolve<MenuStateInGame::SceneObjSettings>());
        },
        [](MenuStateInGame& s, Container& k) {
            // The triggers for restart and the rewarded advert lead to GameController, the one for
            // transparency to SquareManager and the one for the step back to StepManager.
            s.restartTrigger = &k.Resolve<RestartSignal::Trigger>();
            s.transparentTrigger = &k.Resolve<SquaresTransparentSignal::Trigger>();
            s.returnStepTrigger = &k.Resolve<ReturnStepSignal::Trigger>();
            s.rewardedAdTrigger = &k.Resolve<FinishedRewardedAd::Trigger>();
            s.stepManager = &k.Resolve<StepManager>();
            // The signal and not its Trigger: SquareManager has the Trigger, and this state is on
            // the receiving side, as StepManager is.
            s.signalMakeStep = &k.Resolve<MakeStepSignal>();
        });
    c.BindFactory<MenuStateLevelChoose>(
        [](Container& k) {
            return std::make_unique<MenuStateLevelChoose>(k.Resolve<MenuHandler>(),
                                                          k.Resolve<MenuStateLevelChoose::Settings>(),
                                                          k.Resolve<MenuStateLevelChoose::SceneObjSettings>());
        },
        [](MenuStateLevelChoose& s, Container& k) { s.loadLevelTrigger = &k.Resolve<LoadChoosenLevelSignal::Trigger>(); });
    c.BindFactory<MenuStateLevelComplete>(
        [](Container& k) {
            // Shares MenuStateInGame::Settings with the in-game screen, and takes the
            // ShareSettings service, not its record.
            return std::make_unique<MenuStateLevelComplete>(
                k.Resolve<MenuHandler>(), k.Resolve<MenuStateLevelComplete::Settings>(),
                k.Resolve<MenuStateLevelComplete::SceneObjSettings>(), k.Resolve<MenuStateInGame::Settings>(),
                k.Resolve<ShareSettings>());
        },
        [](MenuStateLevelComplete& s, Container& k) {
            s.levelManager = &k.Resolve<LevelManager>();
            s.nextLevelTrigger = &k.Resolve<NextLevelSignal::Trigger>();
        });
    c.BindFactory<MenuStateRate>([](Container& k) { return std::make_unique<MenuStateRate>(k.Resolve<MenuHandler>()); });

    // The objects set in the scene, one record for each type. The lambdas above resolve them by
    // type, so their being bound last does no harm as long as nothing is resolved during this
    // method.
    c.BindInstance(settings.menuHandler);
    c.BindInstance(settings.btnSoundCtrl);
    c.BindInstance(settings.states.preInGame);
    c.BindInstance(settings.states.inGame);
    c.BindInstance(settings.states.levelComplete);
    c.BindInstance(settings.states.levelChoose);
}

}  // namespace slidebox
