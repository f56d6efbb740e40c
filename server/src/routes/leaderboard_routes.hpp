#pragma once
#include "http_server.hpp"
#include "leaderboard_store.hpp"

namespace puzzle_server {

// "/kvrt/save.php", "/kvrt/rank.php", "/kvrt/ranks.php": {"code":0,"data":…}
// on success, 400 {"code":1,"msg":…} for bad input (nothing stored),
// 503 {"code":1,"msg":…} when the store fails.
void add_leaderboard_routes(HttpServer& server, LeaderboardStore& store);

}  // namespace puzzle_server
