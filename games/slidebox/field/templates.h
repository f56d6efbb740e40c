#pragma once
// The board's pooled objects, built in code. Procedural art: rounded squares
// with white arrows, five-pointed stars, ring teleports with a circling light.
// Every object is one world unit across (cells are 1 × 1); the triggers are
// smaller than a cell so neighbours never overlap and an entry is reported once.
#include "games/slidebox/field/game_field_manager.h"

namespace slidebox {

// Sets the six pool builders and the empty and blocked cell materials (a new
// cell is drawn in the empty one).
void SetBoardTemplates(GameFieldManager::Settings& settings);

}  // namespace slidebox
