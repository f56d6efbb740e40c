#pragma once
// 黑白迭代's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry HbddGame();
