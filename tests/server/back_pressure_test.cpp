// Back-pressure and the caps in all: a client that stops reading holds a
// bounded share of memory, its pipelined requests go on once it reads again,
// the connections together stay under the memory budget, and at the total
// cap the longest-idle kept-alive connection makes room for a new client.
#include <gtest/gtest.h>

#include <thread>

#include "support/backends.hpp"
#include "support/raw_http.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;


std::string pipelined(const std::string& target, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i)
    bytes += "GET " + target + " HTTP/1.1\r\nHost: t\r\n" + (i + 1 == count ? "Connection: close\r\n" : "") + "\r\n";
  return bytes;
}

// True once check() holds, looked at for at most a few seconds.
template <class Check>
bool eventually(Check check) {
  const auto give_up = std::chrono::steady_clock::now() + 4s;
  while (std::chrono::steady_clock::now() < give_up) {
    if (check()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return check();
}

// Answers far past the output bound (and past what the socket buffers take)
// are all given, in order, however they are pipelined: the connection waits
// for the client to read and then answers what it already holds.
TEST(BackPressure, DeepPipelinesAreAnsweredInFull) {
  ServedOnSqlite served;
  struct Case {
    std::string target;
    int count;
  };
  for (const Case& c : {Case{"/kvrt/icons/101.png", 600}, Case{"/healthz", 5000}}) {
    SCOPED_TRACE(c.target);
    RawSocket socket(served.server.port());
    ASSERT_TRUE(socket.connected());
    std::thread sender([&] { socket.send(pipelined(c.target, c.count)); });
    const auto answers = split_answers(socket.receive_until_close(8000ms));
    sender.join();
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(c.count));
    for (const auto& a : answers) ASSERT_EQ(a.status, 200);
  }
}

TEST(BackPressure, ClientsThatStopReadingAreClosedOverTheBudgetAndTheirMemoryIsGivenBack) {
  constexpr std::size_t kBudget = 256 * 1024;
  ServedOnSqlite served({.memory_budget = kBudget});
  TestServer& server = served.server;
  std::vector<std::unique_ptr<RawSocket>> readers_that_stop;
  std::vector<std::thread> senders;
  for (int i = 0; i < 16; ++i) {
    readers_that_stop.push_back(std::make_unique<RawSocket>(server.port(), "127.0.0.2", 4096));
    ASSERT_TRUE(readers_that_stop.back()->connected());
  }
  // Each asks for 10 MB of pictures and reads none of it.
  const std::string flood = pipelined("/kvrt/icons/101.png", 2000);
  for (auto& s : readers_that_stop) senders.emplace_back([&s, &flood] { s->send(flood); });
  for (auto& t : senders) t.join();

  int closed = 0;
  EXPECT_TRUE(eventually([&] {
    for (auto& s : readers_that_stop) {
      if (s && s->closed_by_server(20ms)) {  // drains what came before
        ++closed;
        s.reset();
      }
    }
    return closed > 0;
  })) << "no connection was closed with " << server.buffered_bytes() << " bytes buffered";
  // Over the budget only until the connection threads have closed enough.
  EXPECT_TRUE(eventually([&] { return server.buffered_bytes() <= kBudget; })) << server.buffered_bytes();

  auto res = server.get("/healthz");  // another client is served meanwhile
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);

  readers_that_stop.clear();
  EXPECT_TRUE(eventually([&] { return server.buffered_bytes() == 0; })) << server.buffered_bytes();
}

TEST(ConnectionCap, AtTheTotalCapTheLongestIdleKeptAliveConnectionMakesRoom) {
  // One connection thread: it owns every connection, so it can choose among all.
  ServedOnSqlite served({.max_connections = 3, .io_threads = 1});
  const int port = served.server.port();
  std::vector<std::unique_ptr<RawSocket>> kept;
  for (int i = 0; i < 3; ++i) {  // each served once, then idle; the first has idled longest
    kept.push_back(std::make_unique<RawSocket>(port));
    ASSERT_TRUE(kept.back()->send("GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n"));
    ASSERT_EQ(split_answers(kept.back()->receive_until_close(300ms)).size(), 1u);
  }
  RawSocket fresh(port);
  ASSERT_TRUE(fresh.send("GET /healthz HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n"));
  const auto answers = split_answers(fresh.receive_until_close(3000ms));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 200);
  EXPECT_TRUE(kept[0]->closed_by_server(2000ms));
  EXPECT_FALSE(kept[1]->closed_by_server(100ms));
  EXPECT_FALSE(kept[2]->closed_by_server(100ms));

  // A connection that is not idle is never closed for another: with the
  // remaining ones each mid-request, a newcomer is refused.
  RawSocket third(port);
  ASSERT_TRUE(third.connected());
  for (auto* s : {kept[1].get(), kept[2].get()}) ASSERT_TRUE(s->send("GET /healthz HTTP/1.1\r\n"));
  std::this_thread::sleep_for(100ms);
  RawSocket refused(port);
  const auto refusal = split_answers(refused.receive_until_close(3000ms));
  ASSERT_EQ(refusal.size(), 1u);
  EXPECT_EQ(refusal[0].status, 503);
}

}  // namespace
}  // namespace server_test
