#pragma once
// 黑白无双's identity: game 7; level n is the resource "Gamehbws/CubeMap" +
// n. Its progress lives in its own storer (GameStorer, keys prefixed
// "黑白无双"), not under the shared DataSave keys the id texts would name.
#include "shell/play/game_identity.h"

namespace hbws {

inline constexpr play::GameIdentity kGame{GameData::GameName::黑白无双, "7", "黑白无双", "Gamehbws/CubeMap"};

// The chooser's button prefab.
inline constexpr const char* kLevelItemPrefab = "Gamehbws/LevelItem";

}  // namespace hbws
