#pragma once
// MenuStateFactory: a fresh state object for each screen change, made by the
// container's factory of that state's class.
#include "games/slidebox/menu/menu_state_in_game.h"
#include "games/slidebox/menu/menu_state_level_choose.h"
#include "games/slidebox/menu/menu_state_level_complete.h"
#include "games/slidebox/menu/menu_state_pre_in_game.h"
#include "games/slidebox/menu/menu_state_rate.h"
#include "games/slidebox/menu/menu_states.h"

#include <memory>

namespace slidebox {

class MenuStateFactory {
public:
    MenuStateFactory(MenuStatePreInGame::Factory& preInGame, MenuStateInGame::Factory& inGame,
                     MenuStateLevelChoose::Factory& levelChoose, MenuStateLevelComplete::Factory& levelComplete,
                     MenuStateRate::Factory& rate)
        : preInGame_(preInGame), inGame_(inGame), levelChoose_(levelChoose), levelComplete_(levelComplete), rate_(rate) {}

    // LevelSkipped (or any other value) has no screen: an assertion in debug
    // builds, null (logged) otherwise.
    std::unique_ptr<MenuState> CreateState(MenuStates state);

private:
    MenuStatePreInGame::Factory& preInGame_;
    MenuStateInGame::Factory& inGame_;
    MenuStateLevelChoose::Factory& levelChoose_;
    MenuStateLevelComplete::Factory& levelComplete_;
    MenuStateRate::Factory& rate_;
};

}  // namespace slidebox
