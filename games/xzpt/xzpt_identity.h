#pragma once
// 旋转拼图's identity: game 5. Its best times live in its own store
// (GameStorer, one JSON text under "XZPT_levels"), not under DataSave's keys;
// every stage is dealt afresh, so there are no level files.
#include "shell/play/game_identity.h"

namespace XZPT {

inline constexpr play::GameIdentity kGame{GameData::GameName::旋转拼图, "5", "旋转拼图", ""};

}  // namespace XZPT
