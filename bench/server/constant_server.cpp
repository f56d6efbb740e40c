// The ceiling of the HTTP layer on this machine: one route with a constant
// answer. By default it runs on puzzle-server's own HTTP layer (the in-memory
// path, four connection threads); "--httplib" runs the same handler on
// cpp-httplib tuned as puzzle-server once was (TCP_NODELAY, long keep-alive,
// a 64-thread pool), for comparison.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>

#include "http_server.hpp"

namespace {

const std::string kBody = R"({"code":0,"data":{"game_id":1,"city":1,"province":1,"country":1}})";

// Gives the listening socket a real backlog (the library's is 5).
class TunedServer : public httplib::Server {
 public:
  void widen_backlog(int backlog) { ::listen(svr_sock_, backlog); }
};

int run_httplib(int port, std::size_t threads) {
  TunedServer server;
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(10000);
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.Get("/.*", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kBody, "application/json; charset=utf-8");
  });
  if (!server.bind_to_port("127.0.0.1", port)) return 1;
  server.widen_backlog(1024);
  return server.listen_after_bind() ? 0 : 1;
}

int run_own(int port, std::size_t io_threads) {
  puzzle_server::HttpSettings settings;
  settings.port = port;
  settings.io_threads = io_threads;
  settings.rate_limit.rate_per_second = 0;
  puzzle_server::HttpServer server(settings);
  server.add_route("/", [](const puzzle_server::RouteRequest&) {
    puzzle_server::Answer a;
    a.body = kBody;
    return a;
  });
  if (!server.bind()) return 1;
  return server.run() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 18090;
  bool httplib_mode = false;
  std::size_t threads = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--port") && i + 1 < argc) port = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) threads = std::strtoul(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--httplib")) httplib_mode = true;
    else {
      std::fprintf(stderr, "usage: constant_server [--port P] [--threads N] [--httplib]\n");
      return 2;
    }
  }
  std::printf("constant_server on 127.0.0.1:%d (%s)\n", port, httplib_mode ? "cpp-httplib" : "puzzle-server HTTP layer");
  std::fflush(stdout);
  return httplib_mode ? run_httplib(port, threads ? threads : 64) : run_own(port, threads ? threads : 4);
}
