#pragma once
// Plain values shared by the routes and the storage backends.
#include <compare>
#include <cstdint>
#include <string>

namespace puzzle_server {

// One leaderboard: a game of one platform and distribution channel.
struct BoardId {
  std::int32_t plat_id = 0;
  std::int32_t chnl_id = 0;
  std::int32_t game_id = 0;
  auto operator<=>(const BoardId&) const = default;
};

// The two result numbers a game reports. Larger value1 is better, then smaller value2.
struct Result {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  bool operator==(const Result&) const = default;
};

// Where a player is placed: the latest province and city they reported.
struct Placement {
  std::string province;
  std::string city;
  bool operator==(const Placement&) const = default;
};

struct Submission {
  BoardId board;
  std::string key;
  Result result;
  Placement placement;
};

// What is stored for one (plat_id, chnl_id, game_id, key).
struct StoredRecord {
  Result result;
  Placement placement;
  bool operator==(const StoredRecord&) const = default;
};

// A player's ranks on one board; 0 means "no rank in that scope".
struct Ranks {
  std::int32_t game_id = 0;
  std::int64_t city = 0;
  std::int64_t province = 0;
  std::int64_t country = 0;
  bool operator==(const Ranks&) const = default;
};

}  // namespace puzzle_server
