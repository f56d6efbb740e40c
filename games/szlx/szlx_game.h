#pragma once
// 数字连线's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry SzlxGame();
