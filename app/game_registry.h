#pragma once
// The game registry: the hub (scene 0) and the nine games (scene n is game n),
// one entry each. A game's folder exposes its entry (its number, scene builder
// and launch reset) in games/<name>/<name>_game.h; adding a game is one line
// in GameRegistry().
#include "shell/hub/game_entry.h"

#include <vector>

const std::vector<GameEntry>& GameRegistry();
