#pragma once
// 异行谜盘's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry YxmpGame();
