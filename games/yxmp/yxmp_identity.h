#pragma once
// 异行谜盘's identity: game 3; stage n is the resource "YXMP/Config/Stage" + n.
// Its progress lives in its own storer (GameStorer, keys prefixed "YXMP"),
// not under the shared highest-level and best-time keys.
#include "shell/play/game_identity.h"

namespace yxmp {

inline constexpr play::GameIdentity kGame{GameData::GameName::异行谜盘, "3", "异行谜盘", "YXMP/Config/Stage"};
// The store prefix of GameStorer.
inline constexpr const char* kStorePrefix = "YXMP";

}  // namespace yxmp
