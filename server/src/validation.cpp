/*
 * Builds the checked request values in layers: a submit query starts from a game query, which
 * starts from a player query, and each layer adds its own fields. Fields are checked in code order
 * and the first problem throws, so a client hears of one fault at a time. Numbers share one
 * digits-only parser, while text is limited in bytes and must be UTF-8.
 */
#include "validation.hpp"

#include <charconv>

#include "utf8.hpp"

namespace puzzle_server {

namespace {

std::string required(const QueryFields& fields, const std::string& name) {
  auto value = single_field(fields, name);
  if (!value) throw ValidationError("field '" + name + "' is missing");
  return *value;
}

std::string place_name(const QueryFields& fields, const std::string& name) {
  std::string value = required(fields, name);  // present, but may be empty
  // The limit counts bytes, not characters: 42 three-byte characters (126 bytes) fit, 43 (129) do
  // not.
  if (value.size() > kMaxPlaceBytes)
    throw ValidationError("field '" + name + "' is longer than " + std::to_string(kMaxPlaceBytes) + " bytes");
  if (!is_valid_utf8(value)) throw ValidationError("field '" + name + "' is not valid UTF-8");
  return value;
}

}  // namespace

std::int32_t parse_non_negative(const std::string& name, const std::string& text) {
  if (text.empty()) throw ValidationError("field '" + name + "' is empty");
  // "-5" gets this message; a lone "-" falls through to the digit check and is reported as not an
  // integer.
  if (text.front() == '-' && text.size() > 1)
    throw ValidationError("field '" + name + "' must not be negative");
  for (char c : text)
    if (c < '0' || c > '9') throw ValidationError("field '" + name + "' is not a decimal integer");
  std::int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still overflow: "2147483647" parses, "2147483648" ends here. Leading zeros
  // are accepted, so "007" gives 7.
  if (ec == std::errc::result_out_of_range)
    throw ValidationError("field '" + name + "' is larger than " + std::to_string(INT32_MAX));
  if (ec != std::errc() || ptr != text.data() + text.size())
    throw ValidationError("field '" + name + "' is not a decimal integer");
  return value;
}

PlayerQuery parse_player_query(const QueryFields& fields) {
  PlayerQuery q;
  q.plat_id = parse_non_negative("plat_id", required(fields, "plat_id"));
  q.chnl_id = parse_non_negative("chnl_id", required(fields, "chnl_id"));
  q.placement.city = place_name(fields, "city");
  q.placement.province = place_name(fields, "province");
  q.key = required(fields, "key");
  // Unlike city and province, the key may not be empty.
  if (q.key.empty()) throw ValidationError("field 'key' is empty");
  if (q.key.size() > kMaxKeyBytes)
    throw ValidationError("field 'key' is longer than " + std::to_string(kMaxKeyBytes) + " bytes");
  if (!is_valid_utf8(q.key)) throw ValidationError("field 'key' is not valid UTF-8");
  return q;
}

GameQuery parse_game_query(const QueryFields& fields) {
  GameQuery q;
  q.player = parse_player_query(fields);
  q.game_id = parse_non_negative("game_id", required(fields, "game_id"));
  if (q.game_id < kFirstGame || q.game_id > kLastGame)
    throw ValidationError("field 'game_id' must be between " + std::to_string(kFirstGame) + " and " +
                          std::to_string(kLastGame));
  return q;
}

SubmitQuery parse_submit_query(const QueryFields& fields) {
  SubmitQuery q;
  q.game = parse_game_query(fields);
  q.result.value1 = parse_non_negative("value1", required(fields, "value1"));
  q.result.value2 = parse_non_negative("value2", required(fields, "value2"));
  return q;
}

}  // namespace puzzle_server
