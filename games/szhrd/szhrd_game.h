#pragma once
// 数值华容道's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry SzhrdGame();
