// Behind a reverse proxy: the proxy's connections are not held to the cap
// per address, and the client its headers name is the one rate limited (and
// located, and logged). Anyone else's forwarding headers change nothing.
#include <gtest/gtest.h>

#include "support/raw_http.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kProxy = "127.0.0.2";

// One rate-limited request with the given extra header lines; its status.
int status_of(int port, const char* from, const std::string& headers) {
  RawSocket socket(port, from);
  if (!socket.send("GET /app-fcm.txt HTTP/1.1\r\nHost: t\r\n" + headers + "Connection: close\r\n\r\n")) return 0;
  const auto answers = split_answers(socket.receive_until_close(3000ms));
  return answers.size() == 1 ? answers[0].status : 0;
}

TEST(TrustedProxy, ItsClientsAreRateLimitedEachByTheAddressItNames) {
  // A burst of one, refilled only after minutes: each address is served once.
  ServedOnSqlite served({.rate_limit = {0.001, 1}, .trusted_proxies = {kProxy}});
  const int port = served.port();
  struct Case {
    std::string name;
    const char* from;
    std::string headers;
    int status;
  };
  const std::vector<Case> cases = {
      {"FirstClient", kProxy, "X-Forwarded-For: 203.0.113.7\r\n", 200},
      {"FirstClientAgain", kProxy, "X-Forwarded-For: 203.0.113.7\r\n", 429},
      // The proxy appends the address it saw: what comes before is the client's own word.
      {"LastHopCounts", kProxy, "X-Forwarded-For: 198.51.100.1, 203.0.113.7\r\n", 429},
      {"LastLineCounts", kProxy, "X-Forwarded-For: 203.0.113.7\r\nX-Forwarded-For: 203.0.113.8\r\n", 200},
      {"SecondClient", kProxy, "X-Forwarded-For: 203.0.113.9\r\n", 200},
      {"ForwardedIpv6", kProxy, "Forwarded: for=\"[2001:db8::1]:4711\";proto=http\r\n", 200},
      {"ForwardedIpv6Again", kProxy, "Forwarded: by=x;for=\"[2001:DB8:0::1]\"\r\n", 429},
      {"ForwardedIpv4WithPort", kProxy, "Forwarded: for=192.0.2.60:80, for=192.0.2.61\r\n", 200},
      {"ForwardedIpv4Again", kProxy, "Forwarded: for=192.0.2.61\r\n", 429},
      {"TheProxyItself", kProxy, "", 200},
      {"TheProxyItselfAgain", kProxy, "X-Forwarded-For: unknown\r\n", 429},
      // Not a trusted proxy: its headers are ignored, it is itself.
      {"Untrusted", "127.0.0.1", "X-Forwarded-For: 203.0.113.50\r\n", 200},
      {"UntrustedAgain", "127.0.0.1", "X-Forwarded-For: 203.0.113.51\r\n", 429},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(status_of(port, c.from, c.headers), c.status);
  }
}

TEST(TrustedProxy, ItsConnectionsAreNotCappedPerAddress) {
  ServedOnSqlite served({.max_connections_per_address = 2, .trusted_proxies = {kProxy}});
  std::vector<std::unique_ptr<RawSocket>> proxy, other;
  for (int i = 0; i < 6; ++i) {
    proxy.push_back(std::make_unique<RawSocket>(served.port(), kProxy));
    other.push_back(std::make_unique<RawSocket>(served.port(), "127.0.0.3"));
  }
  int proxy_served = 0, other_served = 0, other_refused = 0;
  for (int i = 0; i < 6; ++i) {
    for (auto* s : {proxy[i].get(), other[i].get()}) s->send("GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n");
    for (const auto& a : split_answers(proxy[i]->receive_until_close(200ms))) proxy_served += a.status == 200;
    for (const auto& a : split_answers(other[i]->receive_until_close(200ms))) {
      other_served += a.status == 200;
      other_refused += a.status == 503;
    }
  }
  EXPECT_EQ(proxy_served, 6);
  EXPECT_EQ(other_served, 2);
  EXPECT_EQ(other_refused, 4);
}

}  // namespace
}  // namespace server_test
