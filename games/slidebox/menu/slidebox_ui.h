#pragma once
// The UI canvas of the 方块迷途 scene: the top bar, the level list, the level
// title, the in-game bar, the level-complete screen and the rating prompt,
// every button bound to MenuEvents. Returns the scene records the screens
// are made with.
#include "engine/core/world.h"
#include "games/slidebox/menu/btn_sound_ctrl.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/menu/menu_state_in_game.h"
#include "games/slidebox/menu/menu_state_level_choose.h"
#include "games/slidebox/menu/menu_state_level_complete.h"
#include "games/slidebox/menu/menu_state_pre_in_game.h"

namespace slidebox {

class MenuEvents;

struct SlideboxUi {
    engine::GameObject* canvas = nullptr;  // "Canvas": MenuEvents and the scene's TimeManager
    MenuEvents* menuEvents = nullptr;
    MenuHandler::SceneObjSettings menuHandler;
    MenuStatePreInGame::SceneObjSettings preInGame;
    MenuStateInGame::SceneObjSettings inGame;
    MenuStateLevelComplete::SceneObjSettings levelComplete;
    MenuStateLevelChoose::SceneObjSettings levelChoose;
    BtnSoundCtrl::SceneSettings btnSoundCtrl;
    engine::GameObject* topObj = nullptr;  // the top bar, for GameFieldManager::SceneObjSettings
};

SlideboxUi BuildSlideboxUi(engine::World& world);

}  // namespace slidebox
