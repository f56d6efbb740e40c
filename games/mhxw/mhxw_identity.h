#pragma once
// 摸黑校位's identity: game 4; its contest results are kept under the text
// "4" (highest size level "MaxLeve4", best times "BestScore_4_L" with L = 1,
// 2, 3 for the 4 × 4, 6 × 6 and 8 × 8 boards). It has no level files.
#include "shell/play/game_identity.h"

namespace mhxw {

inline constexpr play::GameIdentity kGame{GameData::GameName::摸黑校位, "4", "4", ""};

}  // namespace mhxw
