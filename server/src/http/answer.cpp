#include "answer.hpp"

namespace puzzle_server {

Answer json_answer(const nlohmann::json& body, int status) {
  Answer a;
  a.status = status;
  // Replace: stored names are valid UTF-8, but a dump must never throw.
  a.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return a;
}

Answer error_answer(int status, std::string_view message) {
  return json_answer({{"code", 1}, {"msg", std::string(message)}}, status);
}

nlohmann::json rank_object(const Ranks& r) {
  return {{"game_id", r.game_id}, {"city", r.city}, {"province", r.province}, {"country", r.country}};
}

}  // namespace puzzle_server
