/*
 * Turns the --db setting into either a SQLite file or a Redis address, chosen by prefix, and
 * throws std::invalid_argument for anything else. Messages and descriptions are built so that a
 * password does not appear in them.
 */
#include "db_location.hpp"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace puzzle_server {

namespace {
// Both bounds are inclusive and the whole text must be digits: "6379x" is refused because parsing
// stops at the x, and an empty text is refused too.
int parse_number(const std::string& text, int low, int high, const char* what) {
  int value = -1;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < low || value > high)
    throw std::invalid_argument(std::string("--db: bad ") + what + " '" + text + "'");
  return value;
}
// The setting as it may be shown in a message: a "user:password@" part,
// which some other URL forms carry, is left out.
std::string shown(const std::string& text) {
  const auto at = text.rfind('@');
  if (at == std::string::npos) return text;
  const auto scheme_end = text.find("://");
  const std::size_t start = scheme_end != std::string::npos && scheme_end < at ? scheme_end + 3 : 0;
  return text.substr(0, start) + "…" + text.substr(at);
}
}  // namespace

DbLocation parse_db_location(const std::string& text) {
  if (text.starts_with("sqlite:")) {
    SqliteLocation s{text.substr(7)};
    if (s.path.empty()) throw std::invalid_argument("--db sqlite: needs a file name");
    return s;
  }
  if (text.starts_with("redis://")) {
    std::string rest = text.substr(8);
    // Before anything else, so that no part of a password reaches a message.
    if (rest.find('@') != std::string::npos)
      throw std::invalid_argument("--db: put the Redis password in PUZZLE_SERVER_REDIS_PASSWORD, not in the URL");
    // The database part is cut off before the port is looked for: "h:6379/2" gives database 2,
    // then "h:6379" gives host h and port 6379. A part that is absent keeps the RedisAddress
    // default, but a bare trailing '/' or ':' is an error.
    RedisAddress a;
    if (const auto slash = rest.find('/'); slash != std::string::npos) {
      a.database = parse_number(rest.substr(slash + 1), 0, 1 << 20, "database number");
      rest.resize(slash);
    }
    const auto colon = rest.rfind(':');
    if (colon == std::string::npos) {
      a.host = rest;
    } else {
      a.host = rest.substr(0, colon);
      a.port = parse_number(rest.substr(colon + 1), 1, 65535, "port");
    }
    if (a.host.empty()) throw std::invalid_argument("--db: the Redis URL has no host");
    if (const char* password = std::getenv("PUZZLE_SERVER_REDIS_PASSWORD")) a.password = password;
    return a;
  }
  throw std::invalid_argument("--db must be sqlite:FILE or redis://HOST:PORT[/N], not '" + shown(text) + "'");
}

// Leaves the Redis password out, and shows port and database even when they are defaults.
std::string describe(const DbLocation& location) {
  if (const auto* s = std::get_if<SqliteLocation>(&location)) return "sqlite:" + s->path;
  const auto& r = std::get<RedisAddress>(location);
  return "redis://" + r.host + ":" + std::to_string(r.port) + "/" + std::to_string(r.database);
}

}  // namespace puzzle_server
