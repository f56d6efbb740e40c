#pragma once
// 摸黑校位's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry MhxwGame();
