/*
 * Turns argv into a ServerConfig, or into an exit status when the program should not go on.
 * Defaults are put in the config first, CLI11 overwrites them in place during the parse, and
 * values that depend on other options are filled in last. The seed options are gathered apart and
 * copied into the config only when that command was given.
 */
#include "server_config.hpp"

#include "install_layout.hpp"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace puzzle_server {

// Tries XDG_DATA_HOME, then HOME, then the current directory; a variable set to an empty string
// counts as unset. HOME=/srv/u gives sqlite:/srv/u/.local/share/puzzles/leaderboard.db. Only the
// string is built; no directory is created here.
std::string default_db() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = ".";
  }
  return "sqlite:" + (base / "puzzles" / "leaderboard.db").string();
}

namespace {
// CLI::Range lets NaN through (every comparison with it is false), and a NaN
// rate would turn the rate limit off without a word.
const CLI::Validator kFinite(
    [](std::string& text) {
      double value = 0;
      if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value))
        return "Value " + text + " is not a finite number";
      // An empty string is how a CLI11 check reports success; other text is the error shown to the
      // user.
      return std::string();
    },
    "");
}  // namespace

ParsedCommandLine parse_command_line(int argc, char** argv) {
  ServerConfig c;
  c.db = default_db();
  c.content_dir = default_content_dir();
  HttpSettings& h = c.http;

  CLI::App app{"puzzle-server: the puzzles app's web server (leaderboards, app files, geolocation stand-in)"};
  app.set_version_flag("--version", std::string("puzzle-server ") + PUZZLE_SERVER_VERSION);
  // Records an option's present value as the default that --help shows, so the config's defaults
  // must be set before the options are added.
  app.option_defaults()->always_capture_default();
  app.add_option("--bind", h.bind_address, "Address to listen on");
  app.add_option("--port", h.port, "Port to listen on (0: any free port)")->check(CLI::Range(0, 65535));
  app.add_option("--db", c.db, "Store: sqlite:FILE or redis://HOST:PORT[/N] (Redis password: env PUZZLE_SERVER_REDIS_PASSWORD)");
  app.add_option("--content", c.content_dir, "Directory holding info.txt and app-fcm.txt");
  app.add_option("--geo-table", c.geo_table, "CSV of address ranges for /location/ip (default: CONTENT/geo-table.csv)");
  app.add_option("--geo-key", c.geo_key, "Access key /location/ip requires (or env PUZZLE_SERVER_GEO_KEY); unset: refuses all")
      ->envname("PUZZLE_SERVER_GEO_KEY");
  app.add_option("--geo-loopback-province", c.loopback_place.province, "Province given to loopback callers");
  app.add_option("--geo-loopback-city", c.loopback_place.city, "City given to loopback callers");
  app.add_option("--log-level", c.log_level, "trace, debug, info (with access log), warn, error, critical, off");
  app.add_option("--threads", h.threads, "Worker threads for requests that wait on the store")
      ->check(CLI::Range(1, 4096));
  app.add_option("--io-threads", h.io_threads, "Connection threads (each serves many connections)")
      ->check(CLI::Range(1, 256));
  app.add_option("--header-timeout", h.header_timeout_seconds,
                 "Seconds a request's head may take to arrive, counted from its first byte")
      ->check(CLI::Range(1, 3600));
  app.add_option("--max-connections", h.max_connections, "Open connections in all")->check(CLI::Range(1, 1000000));
  app.add_option("--max-connections-per-address", h.max_connections_per_address,
                 "Open connections from one client address")
      ->check(CLI::Range(1, 1000000));
  // The option counts in units of 1 << 20 bytes, the setting in bytes: 64 becomes 67108864 after
  // the parse. The largest accepted value, 1 << 20, makes 2^40 bytes, which needs a 64-bit size_t.
  std::size_t budget_mb = h.memory_budget >> 20;
  app.add_option("--memory-budget", budget_mb,
                 "MB the connections' buffers may hold in all; beyond it the clients that stopped reading are closed")
      ->check(CLI::Range(1, 1 << 20));
  app.add_option("--trusted-proxy", h.trusted_proxies,
                 "Address of a reverse proxy whose X-Forwarded-For or Forwarded names the client (repeatable)")
      ->check(CLI::Validator(
          [](std::string& text) {
            return canonical_address(text) ? std::string() : "Value " + text + " is not a numeric IPv4 or IPv6 address";
          },
          "ADDR"));
  app.add_option("--keep-alive-requests", h.keep_alive_requests, "Requests per kept-alive connection")
      ->check(CLI::Range(1, 1000000000));
  app.add_option("--keep-alive-timeout", h.keep_alive_seconds, "Seconds an idle connection is kept")
      ->check(CLI::Range(0, 3600));
  app.add_option("--rate-limit", h.rate_limit.rate_per_second, "Requests per second per address (0: no limit)")
      ->check(kFinite)
      ->check(CLI::Range(0.0, 1e9));
  app.add_option("--rate-burst", h.rate_limit.burst, "Requests an address may make at once")
      ->check(kFinite)
      ->check(CLI::Range(1.0, 1e9));
  app.add_option("--redis-connections", c.redis_connections, "Redis connection pool size (0: one per thread)")
      ->check(CLI::Range(0, 4096));
  // Lets options the seed command does not know go to the main app, so --db may follow seed. A
  // subcommand copies this setting when it is created, so the call must come before
  // add_subcommand.
  app.fallthrough();

  SeedSettings seed;
  CLI::App* seed_cmd = app.add_subcommand("seed", "Fill an empty store with random players (for benchmarks)");
  // At most what the keys' twelve digits number (a negative count would wrap).
  seed_cmd->add_option("--players", seed.players, "Number of players")
      ->required()
      ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{999'999'999'999}));
  seed_cmd->add_option("--games-per-player", seed.games_per_player, "Games each player has a result in (1-9)")
      ->check(CLI::Range(1, 9))
      ->capture_default_str();
  seed_cmd->add_option("--random-seed", seed.random_seed, "Seed of the random generator")->capture_default_str();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive here as exceptions too; exit() prints the text and returns 0 for
    // them, nonzero for a real error.
    return ParsedCommandLine{std::nullopt, app.exit(e)};
  }
  h.memory_budget = budget_mb << 20;
  // Worked out after the parse because it follows --content: /srv/app gives
  // /srv/app/geo-table.csv.
  if (c.geo_table.empty()) c.geo_table = (std::filesystem::path(c.content_dir) / "geo-table.csv").string();
  // Also has to wait for the parse, since --threads may have changed: --threads 16 alone gives 16
  // connections.
  if (c.redis_connections == 0) c.redis_connections = h.threads;
  // The subcommand converts to true only if it was on the command line; otherwise c.seed stays
  // empty, which means serving.
  if (*seed_cmd) c.seed = seed;
  return ParsedCommandLine{c, 0};
}

}  // namespace puzzle_server
