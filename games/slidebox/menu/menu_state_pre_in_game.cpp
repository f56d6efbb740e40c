/*
 * Shows the level title over a full-screen backdrop, fades the text and then the backdrop, and
 * hands over to the in-game screen. Start also prepares the in-game bar lying beneath, since it
 * becomes visible while the backdrop fades. Three handles drive the sequence, and Stop kills them
 * all, so leaving early cancels the handover.
 */
#include "games/slidebox/menu/menu_state_pre_in_game.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_ui_helpers.h"
#include "shell/timer/time_manager.h"

namespace slidebox {

MenuStatePreInGame::MenuStatePreInGame(MenuHandler& handler, const Settings& settings, const SceneObjSettings& scene,
                                       const MenuStateInGame::Settings& inGameSettings,
                                       const MenuStateInGame::SceneObjSettings& inGame)
    : MenuState(handler), settings_(settings), scene_(scene), inGameSettings_(inGameSettings), inGame_(inGame) {}

void MenuStatePreInGame::Start() {
    const auto& sc = menuHandler.scSettings();
    SetShown(sc.panelInGame, true);
    SetShown(sc.panelPreInGame, true);
    engine::Text* text = scene_.txtLevel.get();
    engine::Image* back = scene_.backGround.get();
    // The level list switches this same label off when it opens, so it has to be switched on here.
    if (text) text->gameObject().setActive(true);
    if (back) back->gameObject().setActive(true);
    const std::string title = std::string("LEVEL ").append(std::to_string(menuHandler.CurrentLevel()));
    if (auto* t = inGame_.txtLevel.get()) t->text = title;
    if (text) text->text = title;
    // The bar under the title belongs to the new level: its clock starts at 0.
    if (auto* clock = inGame_.txtTime.get()) clock->text = TimeManager::TImeConversion(0);
    SetAlpha(inGame_.imgStepBack, inGameSettings_.alphaBtnStepBack);
    // The previous title ended with both alphas at 0; without the reset a second level would start
    // with an invisible title.
    SetAlpha(scene_.txtLevel, 1);
    SetAlpha(scene_.backGround, 1);

    engine::Tweens* tweens = TweensOf(sc.panelPreInGame);
    if (!tweens || !back || !text) {
        engine::log().error("MenuStatePreInGame: no tweens or title objects; going straight to play");
        // Nothing of this object is used after the change of state, hence the immediate return.
        menuHandler.ChangeState(MenuStates::InGame);
        return;
    }
    textFade_ = tweens->fadeTo(*text, 0, settings_.fadingTextDuration);
    // With the defaults the text fades from 0 to 0.8 s, the backdrop from 0.8 to 1.2 s, and the
    // switch below comes at 1.2 s. The three durations must change together.
    backFade_ = tweens->fadeTo(*back, 0, settings_.fadingBackDuration).delay(settings_.fadingTextDuration);
    // The callback captures the handler rather than this, because it ends the very state that
    // created it.
    MenuHandler* handler = &menuHandler;
    toInGame_ = tweens->delay(back->gameObject(), settings_.fadingTextDuration + settings_.fadingBackDuration,
                              [handler] { handler->ChangeState(MenuStates::InGame); });
}

void MenuStatePreInGame::Stop() {
    // A title still fading must not switch screens once this one is gone.
    textFade_.kill();
    backFade_.kill();
    toInGame_.kill();
    // Only the title panel is hidden; the in-game panel shown by Start stays on for the screen
    // that follows.
    SetShown(menuHandler.scSettings().panelPreInGame, false);
}

}  // namespace slidebox
