#pragma once
// What a route answers, independent of the HTTP library.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "leaderboard_types.hpp"

namespace puzzle_server {

inline constexpr const char* kJsonType = "application/json; charset=utf-8";
inline constexpr const char* kTextType = "text/plain; charset=utf-8";

struct Answer {
  int status = 200;
  std::string content_type = kJsonType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

Answer json_answer(const nlohmann::json& body, int status = 200);

// {"code":1,"msg":message}: the error shape of every leaderboard-style answer.
Answer error_answer(int status, std::string_view message);

// {"game_id":…,"city":…,"province":…,"country":…}
nlohmann::json rank_object(const Ranks& ranks);

}  // namespace puzzle_server
