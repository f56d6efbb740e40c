// puzzle-server: serves the app's leaderboards, its two files and the
// geolocation stand-in until SIGINT or SIGTERM; or, with "seed", fills a store.
#include <signal.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <thread>

#include "content_routes.hpp"
#include "db_location.hpp"
#include "geo_routes.hpp"
#include "leaderboard_routes.hpp"
#include "log_setup.hpp"
#include "server_config.hpp"
#include "store_factory.hpp"

using namespace puzzle_server;

namespace {

int run_seed(LeaderboardStore& store, const SeedSettings& seed) {
  for (std::int32_t game = 1; game <= 9; ++game) {
    if (store.find(BoardId{seed.plat_id, seed.chnl_id, game}, seeded_key(0))) {
      spdlog::error("seed: this store already holds seeded players; seed an empty one");
      return 1;
    }
  }
  const std::uint64_t records = seed_store(store, seed, [&](std::uint64_t done) {
    spdlog::info("seed: {} of {} players", done, seed.players);
  });
  spdlog::info("seed: {} players, {} records stored in {}", seed.players, records, store.backend_name());
  return 0;
}

int serve(const ServerConfig& config, LeaderboardStore& store) {
  const GeoTable geo = GeoTable::load(config.geo_table, config.loopback_place);
  if (config.geo_key.empty()) spdlog::warn("no --geo-key set: /location/ip answers an error to every request");
  const ContentFiles files(config.content_dir);

  HttpServer server(config.http);
  add_leaderboard_routes(server, store);
  add_content_routes(server, files);
  add_geo_routes(server, geo, config.geo_key);
  if (!server.bind()) {
    spdlog::critical("cannot listen on {}:{}", config.http.bind_address, config.http.port);
    return 1;
  }

  // Signals are taken by one thread that stops the server cleanly; pending
  // SQLite groups are committed before the store closes.
  std::thread signals([&server] {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    int sig = 0;
    sigwait(&set, &sig);
    spdlog::info("signal {}: stopping", sig);
    server.stop();
  });
  spdlog::info("puzzle-server {} listening on {}:{} ({} threads, store {})", PUZZLE_SERVER_VERSION,
               config.http.bind_address, server.bound_port(), config.http.threads, store.backend_name());
  const bool ok = server.run();
  if (signals.joinable()) {
    pthread_kill(signals.native_handle(), SIGTERM);  // ends sigwait if run() stopped for another reason
    signals.join();
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedCommandLine parsed = parse_command_line(argc, argv);
  if (!parsed.config) return parsed.exit_status;
  const ServerConfig& config = *parsed.config;

  // Serving, SIGINT and SIGTERM are taken by serve()'s thread; blocked before
  // any thread starts, so all inherit it. Seeding keeps their default action,
  // so that a long seed can be stopped (its committed batches stay).
  if (!config.seed) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
  }
  signal(SIGPIPE, SIG_IGN);

  int status = 1;
  try {
    setup_logging(config.log_level);
    const DbLocation location = parse_db_location(config.db);
    spdlog::info("store: {}", describe(location));
    auto store = open_store(location, config.redis_connections);
    status = config.seed ? run_seed(*store, *config.seed) : serve(config, *store);
  } catch (const std::exception& e) {
    spdlog::critical("{}", e.what());
    status = 1;
  }
  // A reader of stderr that stopped reading must not keep the process from
  // ending: the lines still waiting get two seconds.
  if (!stop_logging(std::chrono::seconds(2))) std::_Exit(status);
  return status;
}
