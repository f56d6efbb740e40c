#pragma once
// The --db setting: "sqlite:FILE" or "redis://HOST:PORT[/N]".
#include <string>
#include <variant>

#include "redis_connection.hpp"

namespace puzzle_server {

struct SqliteLocation {
  std::string path;
};

using DbLocation = std::variant<SqliteLocation, RedisAddress>;

// Throws std::invalid_argument with a message for the operator.
DbLocation parse_db_location(const std::string& text);

// Shown in the log: never includes a password.
std::string describe(const DbLocation& location);

}  // namespace puzzle_server
