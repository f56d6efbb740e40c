// The ceiling of the HTTP layer on this machine: a cpp-httplib server whose
// one handler answers a constant body. "--library-defaults" keeps the
// library's own settings (Nagle on, five requests per connection); without it
// the settings are puzzle-server's (TCP_NODELAY, long keep-alive).
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>

// Gives the listening socket a real backlog (the library's is 5).
class TunedServer : public httplib::Server {
 public:
  void widen_backlog(int backlog) { ::listen(svr_sock_, backlog); }
};

int main(int argc, char** argv) {
  int port = 18090;
  bool library_defaults = false;
  std::size_t threads = 64;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--port") && i + 1 < argc) port = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) threads = std::strtoul(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--library-defaults")) library_defaults = true;
    else {
      std::fprintf(stderr, "usage: constant_server [--port P] [--threads N] [--library-defaults]\n");
      return 2;
    }
  }
  TunedServer server;
  if (!library_defaults) {
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(10000);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  }
  const std::string body = R"({"code":0,"data":{"game_id":1,"city":1,"province":1,"country":1}})";
  server.Get("/.*", [&body](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/json; charset=utf-8");
  });
  std::printf("constant_server on 127.0.0.1:%d (%s)\n", port, library_defaults ? "library defaults" : "tuned");
  std::fflush(stdout);
  if (!server.bind_to_port("127.0.0.1", port)) return 1;
  if (!library_defaults) server.widen_backlog(1024);
  return server.listen_after_bind() ? 0 : 1;
}
