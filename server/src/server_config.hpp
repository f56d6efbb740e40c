#pragma once
// Command line of puzzle-server: serving (the default) or "seed".
#include <optional>
#include <string>

#include "http_server.hpp"
#include "leaderboard_types.hpp"
#include "seeder.hpp"

namespace puzzle_server {

struct ServerConfig {
  HttpSettings http;
  std::string db;  // sqlite:FILE or redis://HOST:PORT[/N]
  std::string content_dir;  // default: default_content_dir() (install_layout.hpp)
  std::string geo_table;  // default: <content>/geo-table.csv
  std::string geo_key;    // empty: the geolocation stand-in refuses every request
  Placement loopback_place{"广东省", "深圳市"};
  std::string log_level = "info";
  std::size_t redis_connections = 0;  // 0: as many as HTTP threads
  std::optional<SeedSettings> seed;   // set when the "seed" command was given
};

// The default database: leaderboard.db in the puzzles data directory.
std::string default_db();

// Parses argv. Returns the config, or an exit status when the program should
// stop at once (--help, --version, a bad option: CLI11 has printed why).
struct ParsedCommandLine {
  std::optional<ServerConfig> config;
  int exit_status = 0;
};
ParsedCommandLine parse_command_line(int argc, char** argv);

}  // namespace puzzle_server
