#pragma once
// Turns the query fields of the leaderboard requests into checked values.
// Every problem throws ValidationError with a message fit for the client.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "leaderboard_types.hpp"
#include "query_fields.hpp"

namespace puzzle_server {

class ValidationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxKeyBytes = 128;
inline constexpr std::size_t kMaxPlaceBytes = 128;  // one city or province name
inline constexpr std::int32_t kFirstGame = 1;
inline constexpr std::int32_t kLastGame = 9;

// plat_id, chnl_id, city, province, key: what every leaderboard request carries.
struct PlayerQuery {
  std::int32_t plat_id = 0;
  std::int32_t chnl_id = 0;
  std::string key;
  Placement placement;
};

struct GameQuery {
  PlayerQuery player;
  std::int32_t game_id = 0;
  BoardId board() const { return BoardId{player.plat_id, player.chnl_id, game_id}; }
};

struct SubmitQuery {
  GameQuery game;
  Result result;
  Submission submission() const { return Submission{game.board(), game.player.key, result, game.player.placement}; }
};

PlayerQuery parse_player_query(const QueryFields& fields);
GameQuery parse_game_query(const QueryFields& fields);
SubmitQuery parse_submit_query(const QueryFields& fields);

// A decimal integer 0..INT32_MAX, digits only.
std::int32_t parse_non_negative(const std::string& name, const std::string& text);

}  // namespace puzzle_server
