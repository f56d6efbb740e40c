// The real puzzle-server program is killed with SIGKILL while clients submit,
// then restarted: every submission that was answered 200 must be there.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include "store_factory.hpp"
#include "support/backends.hpp"
#include "tests/support/servers/child_process.h"
#include "support/server_process.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using testing_support::ChildProcess;

// A submission the server confirmed, with the values sent, to be compared with what is stored
// after the restart.
struct Acknowledged {
  std::string key;
  puzzle_server::Result result;
};

class CrashTest : public ::testing::TestWithParam<Backend> {};

// Four clients submit without pause until the server is killed; a second server on the same
// database must then rank every confirmed key, and the store, opened directly, must hold its exact
// values. Submissions cut off by the kill are not checked, as they may or may not have been
// stored.
TEST_P(CrashTest, EverySubmissionAnswered200SurvivesASigkill) {
  TempDir dir;
  const puzzle_server::DbLocation location = fresh_location(GetParam(), dir);
  const std::string db = db_argument(location);

  ServerProcess first(db, dir, "first.log");
  ASSERT_GT(first.port(), 0) << first.log();

  std::mutex mutex;
  std::vector<Acknowledged> acknowledged;
  std::atomic<bool> stop{false};
  std::vector<std::thread> clients;
  for (int t = 0; t < 4; ++t) {
    // `t` is captured by value because the loop goes on changing it. The rest is captured by
    // reference, so the threads must be joined before these locals go.
    clients.emplace_back([&, t] {
      httplib::Client c("127.0.0.1", first.port());
      c.set_connection_timeout(1, 0);
      c.set_read_timeout(2, 0);
      for (int i = 0; !stop; ++i) {
        // No key is sent twice: client 2's fifth submission is "crash-2-4" with the values 5 and
        // 2. A mixed-up record would therefore show in the comparison.
        const std::string key = "crash-" + std::to_string(t) + "-" + std::to_string(i);
        const puzzle_server::Result result{i + 1, t};
        auto res = c.Get("/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=4&city=c&province=p&key=" + key +
                         "&value1=" + std::to_string(result.value1) + "&value2=" + std::to_string(result.value2));
        if (res && res->status == 200) {
          std::lock_guard lock(mutex);
          acknowledged.push_back({key, result});
        } else if (!res) {
          // Once the server is dead, requests fail at once; the pause keeps the loop from spinning
          // until `stop` is set.
          std::this_thread::sleep_for(1ms);
        }
      }
    });
  }
  // Let submissions flow, then kill the server in the middle of them.
  for (int i = 0; i < 1000; ++i) {
    {
      std::lock_guard lock(mutex);
      // Waits for 200 confirmations, or about ten seconds on a slow machine; the lower bound
      // checked after the kill decides whether there were enough.
      if (acknowledged.size() >= 200) break;
    }
    std::this_thread::sleep_for(10ms);
  }
  // The kill comes before `stop`, so the clients are still submitting when it strikes. The other
  // way round, the last requests could finish and nothing would be interrupted.
  first.process().kill_now();
  stop = true;
  // After the joins the list has no more writers and is read without the lock. They also come
  // before the next ASSERT, since returning with a joinable thread would end the test program.
  for (auto& c : clients) c.join();
  ASSERT_GT(acknowledged.size(), 20u) << first.log();

  ServerProcess second(db, dir, "second.log");
  ASSERT_GT(second.port(), 0) << second.log();
  httplib::Client c("127.0.0.1", second.port());
  for (const Acknowledged& a : acknowledged) {
    auto res = c.Get("/kvrt/rank.php?plat_id=1&chnl_id=10002&game_id=4&city=c&province=p&key=" + a.key);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    // A rank above 0 means the restarted server knows the key.
    EXPECT_GT(nlohmann::json::parse(res->body)["data"]["country"].get<int>(), 0) << a.key << " lost";
  }
  // The server has to exit cleanly on request, and it is gone before the store is opened directly.
  EXPECT_EQ(second.process().terminate_and_wait(), 0) << second.log();

  auto store = puzzle_server::open_store(location, 2);
  for (const Acknowledged& a : acknowledged) {
    const auto stored = store->find(puzzle_server::BoardId{1, 10002, 4}, a.key);
    ASSERT_TRUE(stored) << a.key << " lost";
    EXPECT_EQ(stored->result, a.result) << a.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, CrashTest, ::testing::Values(Backend::Sqlite, Backend::Redis),
                         ::testing::PrintToStringParamName());

TEST(ServerProgram, AnUnusableDatabaseEndsWithAMessageNotACrash) {
  TempDir dir;
  // The path is an existing directory, which SQLite can't open as a database file.
  ChildProcess directory_db({PUZZLE_SERVER_BINARY, "--port", "0", "--db", "sqlite:" + dir.path().string()},
                            dir.file("log"));
  // An exit code of 1 is the program's own ending; death by a signal would come back as a negative
  // number.
  EXPECT_EQ(directory_db.wait_for_exit(), 1);
  ChildProcess unknown_db({PUZZLE_SERVER_BINARY, "--port", "0", "--db", "mysql://x"}, dir.file("log"));
  EXPECT_EQ(unknown_db.wait_for_exit(), 1);
  std::ifstream in(dir.file("log"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("critical"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("--db must be"), std::string::npos) << text.str();
}

TEST(ServerProgram, APortInUseEndsWithTheReasonInTheLog) {
  TempDir dir;
  ServerProcess first("sqlite:" + dir.file("a.db"), dir, "first.log");
  ASSERT_NE(first.port(), 0) << first.log();
  // The second server gets its own database file, so the port is the only thing the two compete
  // for.
  ChildProcess second({PUZZLE_SERVER_BINARY, "--port", std::to_string(first.port()), "--db",
                       "sqlite:" + dir.file("b.db")},
                      dir.file("second.log"));
  EXPECT_EQ(second.wait_for_exit(), 1);
  std::ifstream in(dir.file("second.log"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Address already in use"), std::string::npos) << text.str();
}

TEST(ServerProgram, ALongSeedStopsOnSigterm) {
  TempDir dir;
  // So many players that seeding can't be over by the time the signal is sent.
  ChildProcess seed({PUZZLE_SERVER_BINARY, "--db", "sqlite:" + dir.file("x.db"), "--log-level", "warn", "seed",
                     "--players", "500000000"},
                    dir.file("log"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(seed.running());
  // Taken before the waiting thread starts, which from then on is the one using `seed`.
  const pid_t pid = seed.pid();
  ::kill(pid, SIGTERM);
  // Waiting in another thread gives the wait a deadline. After ten seconds SIGKILL ends the child,
  // so a seed that ignores SIGTERM fails the comparison below and doesn't hang the test.
  auto status = std::async(std::launch::async, [&seed] { return seed.wait_for_exit(); });
  if (status.wait_for(std::chrono::seconds(10)) != std::future_status::ready) ::kill(pid, SIGKILL);
  EXPECT_EQ(status.get(), -SIGTERM);
}

TEST(ServerProgram, AnOptionValueOutOfRangeIsRefusedBeforeItStarts) {
  // Values the option's type can hold but that make no sense: a NaN rate
  // would turn the limit off without a word, a negative pool size wraps.
  TempDir dir;
  for (const std::vector<std::string>& option : std::vector<std::vector<std::string>>{
           {"--rate-limit", "nan"}, {"--rate-burst", "nan"}, {"--redis-connections", "-1"},
           {"--redis-connections", "99999999999"}, {"seed", "--players", "-5"}, {"seed", "--players", "0"}}) {
    // The options are appended after the common ones, so in the last two cases "seed" takes its
    // place as the command with its own option behind it.
    std::vector<std::string> argv{PUZZLE_SERVER_BINARY, "--port", "0", "--db", "sqlite:" + dir.file("x.db")};
    argv.insert(argv.end(), option.begin(), option.end());
    ChildProcess server(argv, dir.file("log"));
    const pid_t pid = server.pid();
    // The same deadline as for the seed: a program that accepted the value is killed after five
    // seconds, and its status is then not 105.
    auto status = std::async(std::launch::async, [&server] { return server.wait_for_exit(); });
    // A program that took the value is still running (serving or seeding).
    if (status.wait_for(std::chrono::seconds(5)) != std::future_status::ready) ::kill(pid, SIGKILL);
    EXPECT_EQ(status.get(), 105) << option[0] << " " << option[1];  // the parser's "value out of range"
  }
}

}  // namespace
}  // namespace server_test
