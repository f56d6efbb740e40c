#pragma once
// 数字连线's identity: game 8; stage n is the resource "SZLX/Stage/Stage" + n.
// Its progress lives in its own storer (GameStorer, keys prefixed "SZLX"),
// so the shared progress ids below name the game but are not written.
#include "shell/play/game_identity.h"

namespace szlx {

inline constexpr play::GameIdentity kGame{GameData::GameName::数字连线, "8", "数字连线", "SZLX/Stage/Stage"};
// The key prefix of the game's storer.
inline constexpr const char* kStorePrefix = "SZLX";
// The cell template every panel instantiates.
inline constexpr const char* kItemPrefab = "SZLX/Prefab/ItemPanel";

}  // namespace szlx
