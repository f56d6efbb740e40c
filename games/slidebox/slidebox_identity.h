#pragma once
// 方块迷途's identity: game 9 (scene, play timer and leaderboard id); its best
// times are kept under its name ("BestScore_方块迷途_n"). It keeps no highest
// level of the shared store (its progress is the "LevelStatus" + n keys of
// PrefsCenter), and its level files are found by listing "Levels", each named
// by its number (LevelFileName in rules.h), not by the prefix's path.
#include "shell/play/game_identity.h"

namespace slidebox {

inline constexpr play::GameIdentity kGame{GameData::GameName::方块迷途, "9", "方块迷途", "Levels/Level"};

}  // namespace slidebox
