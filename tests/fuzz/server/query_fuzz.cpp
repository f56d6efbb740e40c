// Fuzz target: a query string through the field parser and the three
// leaderboard validations. Bad input must end in ValidationError, nothing else.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "query_fields.hpp"
#include "validation.hpp"

using namespace puzzle_server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  QueryFields fields;
  try {
    fields = parse_query(text);
  } catch (const ValidationError&) {
    return 0;
  }
  try {
    const SubmitQuery q = parse_submit_query(fields);
    // What validation lets through is within the documented bounds.
    if (q.game.game_id < kFirstGame || q.game.game_id > kLastGame || q.result.value1 < 0 || q.result.value2 < 0 ||
        q.game.player.key.empty() || q.game.player.key.size() > kMaxKeyBytes)
      std::abort();
  } catch (const ValidationError&) {
  }
  try {
    parse_game_query(fields);
  } catch (const ValidationError&) {
  }
  try {
    parse_player_query(fields);
  } catch (const ValidationError&) {
  }
  return 0;
}
