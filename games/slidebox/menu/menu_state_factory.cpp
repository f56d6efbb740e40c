/*
 * Maps each menu state that has a screen to the factory of its class and returns a new object that
 * the caller owns.
 */
#include "games/slidebox/menu/menu_state_factory.h"

#include "engine/core/log.h"

#include <cassert>

namespace slidebox {

std::unique_ptr<MenuState> MenuStateFactory::CreateState(MenuStates state) {
    switch (state) {
    case MenuStates::PreInGame: return preInGame_.Create();
    case MenuStates::InGame: return inGame_.Create();
    case MenuStates::LevelChoose: return levelChoose_.Create();
    case MenuStates::LevelComplete: return levelComplete_.Create();
    case MenuStates::Rate: return rate_.Create();
    case MenuStates::LevelSkipped: break;
    }
    engine::log().error("MenuStateFactory: no screen for menu state {}", static_cast<int>(state));
    // With NDEBUG defined the assert is gone and null is returned, which ChangeState accepts by
    // starting nothing.
    assert(false && "menu state without a screen");
    return nullptr;
}

}  // namespace slidebox
