// Slow and greedy clients: one address trickling headers or holding idle
// connections takes a bounded share of the server, and every other client is
// still answered. Each test ends by itself within a few seconds.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/backends.hpp"
#include "support/raw_http.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;


TEST(SlowClients, TwoHundredFiftySixTricklingSocketsDoNotStopHealthzFromAnotherAddress) {
  ServedOnSqlite served;  // default caps, 8 workers
  TestServer& server = served.server;

  std::vector<std::unique_ptr<RawSocket>> slow;
  for (int i = 0; i < 256; ++i) {
    auto s = std::make_unique<RawSocket>(server.port(), "127.0.0.2");
    if (s->connected()) s->send("GET /healthz HTTP/1.1\r\n");
    slow.push_back(std::move(s));
  }
  std::atomic<bool> done{false};
  std::thread trickle([&] {  // one header byte a socket every 200 ms, never finishing the head
    while (!done) {
      for (auto& s : slow) s->send("X");
      std::this_thread::sleep_for(200ms);
    }
  });

  auto client = server.client();
  client->set_connection_timeout(1, 0);
  client->set_read_timeout(1, 0);
  client->set_write_timeout(1, 0);
  for (int i = 0; i < 20; ++i) {  // about 3 s
    auto res = client->Get("/healthz");
    ASSERT_TRUE(res) << "request " << i << " got no answer within a second";
    EXPECT_EQ(res->status, 200);
    std::this_thread::sleep_for(150ms);
  }
  done = true;
  trickle.join();
}

TEST(SlowClients, AHeadThatTricklesIsCutAtItsDeadlineNotRenewedByEachByte) {
  ServedOnSqlite served({.header_timeout_seconds = 1});
  RawSocket socket(served.port());
  ASSERT_TRUE(socket.send("GET /healthz HTTP/1.1\r\n"));
  bool closed = false;
  std::string received;
  for (int i = 0; i < 40 && !closed; ++i) {  // a byte every 100 ms for at most 4 s
    closed = !socket.send("X");
    received += socket.receive_until_close(100ms);
    closed = closed || socket.closed_by_server(1ms);
  }
  EXPECT_TRUE(closed) << "a trickled head was still open after 4 s with a 1 s deadline";
  if (!received.empty()) {
    EXPECT_TRUE(received.starts_with("HTTP/1.1 408")) << received;
  }
}

TEST(SlowClients, AnIdleKeptAliveConnectionIsClosedAfterTheKeepAliveTime) {
  ServedOnSqlite served({.keep_alive_seconds = 1});
  RawSocket socket(served.port());
  ASSERT_TRUE(socket.send("GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n"));
  EXPECT_EQ(split_answers(socket.receive_until_close(300ms)).size(), 1u);
  EXPECT_TRUE(socket.closed_by_server(4000ms));
}

TEST(SlowClients, OneAddressIsCappedAndTheCapLeavesRoomForOthers) {
  ServedOnSqlite served({.max_connections_per_address = 4});
  TestServer& server = served.server;
  std::vector<std::unique_ptr<RawSocket>> held;
  for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<RawSocket>(server.port(), "127.0.0.2"));
  for (auto& s : held) ASSERT_TRUE(s->send("GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n"));
  for (auto& s : held) EXPECT_EQ(split_answers(s->receive_until_close(300ms)).size(), 1u);  // kept alive
  RawSocket fifth(server.port(), "127.0.0.2");
  const auto refused = split_answers(fifth.receive_until_close(2000ms));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].status, 503);
  EXPECT_TRUE(fifth.closed_by_server(2000ms));
  auto res = server.get("/healthz");  // from 127.0.0.1
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  held.pop_back();  // a slot comes free once one closes
  std::this_thread::sleep_for(300ms);
  RawSocket again(server.port(), "127.0.0.2");
  ASSERT_TRUE(again.send("GET /healthz HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n"));
  const auto answers = split_answers(again.receive_until_close(2000ms));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 200);
}

}  // namespace
}  // namespace server_test
