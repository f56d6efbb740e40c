#pragma once
// The names of the teen mode's notifications to the host app.
#include "shell/core/game_config.h"

#include <string>

// The code's name ("退出", "关闭青少年模式", "开启青少年模式"); unknown codes give their number.
std::string ToString(GameConfig::CodeType code);

// Hands a notification to the app: to the live CallFCM, or, while the scene
// that created it is gone (a game is showing), to the same handling on the
// overlay's world, so that quitting works from every scene.
void NotifyFcm(GameConfig::CodeType code);
