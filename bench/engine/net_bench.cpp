// Network cost per frame: a headless frame while 20 requests wait on a peer
// that never answers, against the same frame with nothing in flight
// (target: at most 1 ms more than idle).
#include "engine/backends/headless_backend.h"
#include "engine/net/http.h"
#include "engine/runtime/runtime.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A loopback listener that takes connections into its backlog and never
// answers, so requests to it stay in flight.
class ParkingPeer {
public:
    ParkingPeer() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(fd_, 128);
    }
    ~ParkingPeer() { close(fd_); }
    std::string url(int i) const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow/" + std::to_string(i); }

private:
    int fd_ = -1;
    int port_ = 0;
};

struct Owner : engine::Component {};

void BM_FrameWithRequestsInFlight(benchmark::State& state) {
    const int requests = static_cast<int>(state.range(0));
    ParkingPeer peer;
    engine::World world;
    engine::HeadlessBackend backend;
    engine::Runtime runtime(world, backend);
    auto& owner = world.createObject("Owner").addComponent<Owner>();
    auto& http = *world.system<engine::Http>();
    http.timeoutSeconds = 3600;
    for (int i = 0; i < requests; ++i) http.send(&owner, engine::HttpRequest::get(peer.url(i)), {});
    // Let every request connect and send before measuring the parked state.
    for (int i = 0; i < 10; ++i) runtime.frame(1.0f / 30);
    for (auto _ : state) runtime.frame(1.0f / 30);
    if (static_cast<int>(http.inFlight()) != requests) state.SkipWithError("requests ended while parked");
    state.counters["in_flight"] = static_cast<double>(http.inFlight());
}
BENCHMARK(BM_FrameWithRequestsInFlight)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
