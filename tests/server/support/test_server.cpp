/*
 * Runs an HTTP server with the leaderboard, content and geo routes on a background thread, and
 * builds clients and query strings for it. Construction goes through settings, routes, bind,
 * thread and readiness in that order, so a finished object can be queried at once. The store is
 * passed by reference and stays owned by the caller.
 */
#include "support/test_server.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "content_routes.hpp"
#include "geo_routes.hpp"
#include "leaderboard_routes.hpp"

namespace server_test {

TestServer::TestServer(puzzle_server::LeaderboardStore& store, TestServerOptions options)
    : options_(std::move(options)), files_(options_.content_dir), geo_(options_.geo_lines, options_.loopback_place) {
  puzzle_server::HttpSettings settings;
  settings.port = 0;
  settings.threads = 8;
  settings.rate_limit = options_.rate_limit;
  settings.header_timeout_seconds = options_.header_timeout_seconds;
  settings.keep_alive_seconds = options_.keep_alive_seconds;
  settings.max_connections_per_address = options_.max_connections_per_address;
  settings.max_connections = options_.max_connections;
  settings.io_threads = options_.io_threads;
  settings.memory_budget = options_.memory_budget;
  settings.trusted_proxies = options_.trusted_proxies;
  http_ = std::make_unique<puzzle_server::HttpServer>(settings);
  puzzle_server::add_leaderboard_routes(*http_, store);
  puzzle_server::add_content_routes(*http_, files_);
  puzzle_server::add_geo_routes(*http_, geo_, options_.geo_key);
  // Binding before the thread starts lets a failure throw while there is no running thread to
  // join.
  if (!http_->bind()) throw std::runtime_error("cannot bind a loopback port");
  thread_ = std::thread([this] { http_->run(); });
  http_->wait_until_ready();
}

TestServer::~TestServer() {
  // Has to precede the join, which waits for run() to return.
  http_->stop();
  thread_.join();
}

std::unique_ptr<httplib::Client> TestServer::client() const {
  auto c = std::make_unique<httplib::Client>("127.0.0.1", port());
  c->set_connection_timeout(5, 0);
  c->set_read_timeout(10, 0);
  return c;
}

httplib::Result TestServer::get(const std::string& path_and_query) const { return client()->Get(path_and_query); }

std::string query(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    out += out.empty() ? '?' : '&';
    out += name;
    out += '=';
    // Unsigned, because isalnum is undefined for negative values and UTF-8 bytes may be negative
    // as plain char. A space becomes %20, and 深 becomes %E6%B7%B1.
    for (unsigned char c : value) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
        out += static_cast<char>(c);
      else
        out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

}  // namespace server_test
