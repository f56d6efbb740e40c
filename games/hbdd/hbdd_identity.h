#pragma once
// 黑白迭代's identity: game 6; its highest level is kept under its number
// ("MaxLeve6"), its best times under its name ("BestScore_黑白迭代_n"); level
// n is the resource "Gamehbdd/Map" + n.
#include "shell/play/game_identity.h"

namespace hbdd {

inline constexpr play::GameIdentity kGame{GameData::GameName::黑白迭代, "6", "黑白迭代", "Gamehbdd/Map"};

}  // namespace hbdd
