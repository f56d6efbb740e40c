#pragma once
// 女娲补天's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry NwbtGame();
