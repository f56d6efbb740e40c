#pragma once
// The server's routes on a real loopback port, served from a thread of the
// test, and a client for it.
#include <httplib.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content_files.hpp"
#include "geo_table.hpp"
#include "http_server.hpp"
#include "leaderboard_store.hpp"
#include "support/backends.hpp"

namespace server_test {

struct TestServerOptions {
  puzzle_server::RateLimit rate_limit{0, 1};  // off unless a test asks
  std::string content_dir = PUZZLE_SERVER_CONTENT_DIR;
  std::string geo_key = "test-geo-key-0123456789abcdef0123";
  std::vector<std::string> geo_lines{};
  puzzle_server::Placement loopback_place{"广东省", "深圳市"};
  int header_timeout_seconds = 10;
  int keep_alive_seconds = 5;
  std::size_t max_connections_per_address = 128;
  std::size_t max_connections = 10000;
  std::size_t io_threads = 4;
  std::size_t memory_budget = puzzle_server::HttpSettings{}.memory_budget;
  std::vector<std::string> trusted_proxies{};
};

class TestServer {
 public:
  explicit TestServer(puzzle_server::LeaderboardStore& store, TestServerOptions options = {});
  ~TestServer();

  int port() const { return http_->bound_port(); }
  std::unique_ptr<httplib::Client> client() const;
  httplib::Result get(const std::string& path_and_query) const;
  std::size_t buffered_bytes() const { return http_->buffered_bytes(); }

 private:
  TestServerOptions options_;
  puzzle_server::ContentFiles files_;
  puzzle_server::GeoTable geo_;
  std::unique_ptr<puzzle_server::HttpServer> http_;
  std::thread thread_;
};

// A server on a fresh SQLite store with the given options.
struct ServedOnSqlite {
  explicit ServedOnSqlite(TestServerOptions options = {})
      : store(open_fresh_store(Backend::Sqlite, dir)), server(*store, std::move(options)) {}
  int port() const { return server.port(); }
  TempDir dir;
  std::unique_ptr<puzzle_server::LeaderboardStore> store;
  TestServer server;
};

// "?a=1&b=2" with every value percent-encoded byte by byte (fields in the order given).
std::string query(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace server_test
