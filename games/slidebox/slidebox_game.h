#pragma once
// 方块迷途's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry SlideboxGame();
