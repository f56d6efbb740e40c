#pragma once
// 黑白无双's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry HbwsGame();
