/*
 * Puts together what the menu screens need to run: a world with a settings store, the progress
 * binding, the built canvas, and one factory per screen. A test adjusts the settings records,
 * calls makeHandler(), switches screens through the returned handler, and uses frames() to let
 * fades run. The factories reach the handler through the stage, so it has to be made before a
 * screen is opened.
 */
#pragma once
// A small world with the game's UI canvas and a menu handler made by hand
// with its records: the screens can be started, pressed and stopped without
// the rest of the scene.
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/store/settings_service.h"
#include "engine/tween/tweens.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_state_factory.h"
#include "games/slidebox/menu/slidebox_ui.h"
#include "shell/data/progress_store.h"

#include <memory>
#include "games/slidebox/social/share_settings.h"

namespace slidebox_menu_testing {

// Members are initialised in the order they are declared, and the order counts: the store lives in
// the world, the binding needs the store, and the canvas needs the world. The factories capture
// the stage's address, so a stage must stay where it was built.
struct MenuStage {
    engine::World world;
    engine::SettingsStore& store;
    ProgressStoreBinding& binding;
    slidebox::SlideboxUi ui;

    slidebox::MenuHandler::Settings handlerSettings;
    slidebox::MenuStateInGame::Settings inGameSettings;
    slidebox::MenuStateLevelChoose::Settings chooseSettings;
    slidebox::MenuStatePreInGame::Settings preSettings;
    slidebox::MenuStateLevelComplete::Settings completeSettings;
    slidebox::ShareSettings::Settings shareRecord;
    std::unique_ptr<slidebox::ShareSettings> share;

    slidebox::MenuStatePreInGame::Factory preFactory;
    slidebox::MenuStateInGame::Factory inGameFactory;
    slidebox::MenuStateLevelChoose::Factory chooseFactory;
    slidebox::MenuStateLevelComplete::Factory completeFactory;
    slidebox::MenuStateRate::Factory rateFactory;
    slidebox::MenuStateFactory stateFactory;
    // Declared last, so it is destroyed first, while the canvas, settings and factories it uses
    // still exist.
    std::unique_ptr<slidebox::MenuHandler> handler;

    MenuStage()
        : store(world.addSystem(std::make_unique<engine::SettingsService>(engine::SettingsStore())).store()),
          binding(world.addSystem(std::make_unique<ProgressStoreBinding>(store))),
          ui(buildUi(world)),
          share(std::make_unique<slidebox::ShareSettings>(shareRecord)),
          preFactory([this] {
              return std::make_unique<slidebox::MenuStatePreInGame>(*handler, preSettings, ui.preInGame,
                                                                    inGameSettings, ui.inGame);
          }),
          inGameFactory([this] {
              return std::make_unique<slidebox::MenuStateInGame>(*handler, inGameSettings, ui.inGame);
          }),
          chooseFactory([this] {
              return std::make_unique<slidebox::MenuStateLevelChoose>(*handler, chooseSettings, ui.levelChoose);
          }),
          completeFactory([this] {
              return std::make_unique<slidebox::MenuStateLevelComplete>(*handler, completeSettings, ui.levelComplete,
                                                                        inGameSettings, *share);
          }),
          rateFactory([this] { return std::make_unique<slidebox::MenuStateRate>(*handler); }),
          stateFactory(preFactory, inGameFactory, chooseFactory, completeFactory, rateFactory) {
        // The screens' fades run as tweens, which this system advances as the world steps.
        world.addSystem(std::make_unique<engine::Tweens>());
    }

    // The handler, made with the settings as they are now.
    slidebox::MenuHandler& makeHandler() {
        // A second call replaces the handler and leaves earlier references to it dangling.
        handler = std::make_unique<slidebox::MenuHandler>(handlerSettings, ui.menuHandler, stateFactory);
        return *handler;
    }

    // Runs n frames of 1/30 second, so 30 make one second of game time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.step(1.0f / 30);
            world.endFrame();
        }
    }

private:
    static slidebox::SlideboxUi buildUi(engine::World& w) {
        // The batch lasts until the function returns, so the whole canvas is built within it.
        engine::World::Batch batch(w);
        return slidebox::BuildSlideboxUi(w);
    }
};

}  // namespace slidebox_menu_testing
