#pragma once
// 女娲补天's identity: game 1; a finished challenge keeps its highest level
// and its best time under the number ("MaxLeve1", "BestScore_1_1"). The
// puzzles are generated, so there are no level files.
#include "shell/play/game_identity.h"

namespace NWBT {

inline constexpr play::GameIdentity kGame{GameData::GameName::女娲补天, "1", "1", ""};

}  // namespace NWBT
