#pragma once
// 数值华容道's identity: game 2. Its records are kept under its number for
// both the highest level and the best times ("MaxLeve2", "BestScore_2_l",
// level l = board size − 2). It has no level files: every board is dealt.
#include "shell/play/game_identity.h"

namespace szhrd {

inline constexpr play::GameIdentity kGame{GameData::GameName::数值华容道, "2", "2", ""};

}  // namespace szhrd
