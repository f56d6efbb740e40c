#pragma once
// 旋转拼图's entry in the game registry (app/game_registry.cpp).
#include "shell/hub/game_entry.h"

GameEntry XzptGame();
