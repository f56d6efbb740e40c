#include "leaderboard_routes.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <numeric>
#include <optional>

#include "log_setup.hpp"
#include "validation.hpp"

namespace puzzle_server {

namespace {

Answer success(nlohmann::json data) { return json_answer({{"code", 0}, {"data", std::move(data)}}); }

Answer unavailable() { return error_answer(503, "the leaderboard is unavailable, try again later"); }

// Runs one piece of leaderboard work with the shared error handling.
template <typename Work>
Answer guarded(const char* what, Work&& work) {
  try {
    return work();
  } catch (const ValidationError& e) {
    return error_answer(400, e.what());
  } catch (const StoreError& e) {
    log_repeated(spdlog::level::err, what, fmt::format("{}: {}", what, e.what()));
    return unavailable();
  }
}

// One leaderboard request: a query that could not be read is a bad request too.
template <typename Work>
Answer guarded(const char* what, const RouteRequest& req, Work&& work) {
  return guarded(what, [&] {
    if (req.query_error) throw ValidationError(*req.query_error);
    return work();
  });
}

}  // namespace

void add_leaderboard_routes(HttpServer& server, LeaderboardStore& store) {
  // A submission waits for its write to be durable; reads and the probe wait
  // only when the store answers them over the network.
  const RouteWork reads = store.reads_from_memory() ? RouteWork::InMemory : RouteWork::WaitsOnStore;
  if (store.submits_without_blocking()) {
    // The submission joins the store's queue; its group's commit answers it.
    server.add_deferred_route("/kvrt/save.php", [&store](const RouteRequest& req, Reply reply) {
      std::optional<SubmitQuery> q;
      Answer refused = guarded("save", req, [&] {
        q = parse_submit_query(req.query);
        return Answer{};
      });
      if (!q) return reply(std::move(refused));
      try {
        store.submit_later(q->submission(), [reply](const Ranks* ranks, const std::exception_ptr& error) {
          reply(ranks ? success(rank_object(*ranks)) : guarded("save", [&]() -> Answer { std::rethrow_exception(error); }));
        });
      } catch (const StoreError& e) {
        log_repeated(spdlog::level::err, "save", fmt::format("save: {}", e.what()));
        reply(unavailable());
      }
    });
  } else {
    server.add_route(
        "/kvrt/save.php",
        [&store](const RouteRequest& req) {
          return guarded("save", req, [&] {
            const SubmitQuery q = parse_submit_query(req.query);
            return success(rank_object(store.submit(q.submission())));
          });
        },
        RouteOptions{RouteWork::WaitsOnStore, false});
  }
  server.add_route(
      "/kvrt/rank.php",
      [&store](const RouteRequest& req) {
        return guarded("rank", req, [&] {
          const GameQuery q = parse_game_query(req.query);
          return success(rank_object(store.ranks(q.board(), q.player.key)));
        });
      },
      RouteOptions{reads, false});
  server.add_route(
      "/kvrt/ranks.php",
      [&store](const RouteRequest& req) {
        return guarded("ranks", req, [&] {
          const PlayerQuery q = parse_player_query(req.query);
          std::array<std::int32_t, kLastGame - kFirstGame + 1> games{};
          std::iota(games.begin(), games.end(), kFirstGame);
          nlohmann::json data = nlohmann::json::array();
          for (const Ranks& r : store.ranks_for_games(q.plat_id, q.chnl_id, games, q.key))
            data.push_back(rank_object(r));
          return success(std::move(data));
        });
      },
      RouteOptions{reads, false});
  server.add_route(
      "/healthz",
      [&store](const RouteRequest&) {
        // A store that answers but refuses writes is unavailable too: a
        // load balancer should send the saves elsewhere.
        const bool answers = store.healthy();
        const std::string refusal = answers ? store.write_refusal() : "the store does not answer";
        if (refusal.empty()) return json_answer({{"status", "ok"}, {"backend", store.backend_name()}});
        return json_answer({{"status", "unavailable"}, {"backend", store.backend_name()}, {"reason", refusal}}, 503);
      },
      // Never on a worker: every store answers healthy() from memory, so the
      // probe is answered even while the workers wait on a hung shard.
      RouteOptions{RouteWork::InMemory, /*exempt_from_rate_limit=*/true});
}

}  // namespace puzzle_server
