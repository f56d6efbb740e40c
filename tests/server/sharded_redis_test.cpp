// The Redis backend behind a sharding proxy (nutcracker, three shards): every
// key of a board on one shard, several server processes agreeing on every
// rank, and a dead shard failing only its own boards until it is back. (The
// leaderboard and store suites also run through the proxy: Backend::RedisShards.)
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "sqlite_store.hpp"
#include "store_factory.hpp"
#include "support/backends.hpp"
#include "support/server_process.hpp"
#include "support/sharded_redis.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using puzzle_server::BoardId;

// Runs the leaderboard server on Redis shards behind a proxy and checks where keys land, whether
// two processes agree, and what a dead or hung shard costs. The tests save over HTTP, then use the
// record's key name to ask which shard holds it. In the failure tests that gives a map from game
// to shard, which decides the boards that must fail and those that must go on answering. These two
// tests start their own shards because they disturb them; the others use the shared set.
std::string record_key(int game, const std::string& key) {
  return "pz:{1:10002:" + std::to_string(game) + "}:r:" + key;
}

// The province is the same for every save, and the shard check below relies on it when it names
// the board's province key.
std::string save_path(int game, const std::string& key, const std::string& city, int value1, int value2) {
  return "/kvrt/save.php" + query({{"plat_id", "1"}, {"chnl_id", "10002"}, {"game_id", std::to_string(game)},
                                   {"city", city}, {"province", "广东省"}, {"key", key},
                                   {"value1", std::to_string(value1)}, {"value2", std::to_string(value2)}});
}

// City and province are left empty, yet the ranks expected below are those of the placement saved
// with the player.
std::string rank_path(int game, const std::string& key) {
  return "/kvrt/rank.php" + query({{"plat_id", "1"}, {"chnl_id", "10002"}, {"game_id", std::to_string(game)},
                                   {"city", ""}, {"province", ""}, {"key", key}});
}

TEST(ShardedRedis, EveryKeyOfABoardLivesOnOneShardAndTheBoardsSpreadOverTheShards) {
  ShardedRedis& shards = fresh_sharded_redis();
  TempDir dir;
  auto store = puzzle_server::open_store(shards.proxy(), 4);
  TestServer server(*store);
  for (int game = 1; game <= 9; ++game)
    for (const char* city : {"深圳市", "广州市"})
      ASSERT_EQ(server.get(save_path(game, std::string("p-") + city, city, game, 5))->status, 200);
  std::set<int> used;
  for (int game = 1; game <= 9; ++game) {
    // The braces hold what all keys of a board share: platform, channel and game. If the rest of
    // the key counted in choosing a shard, the keys compared below could be scattered.
    const std::string tag = "pz:{1:10002:" + std::to_string(game) + "}";
    const int home = shards.shard_holding(record_key(game, "p-深圳市"));
    // A negative number is no shard; stopping here keeps it out of the set of used shards.
    ASSERT_GE(home, 0);
    used.insert(home);
    for (const std::string& key : {record_key(game, "p-广州市"), tag + ":c", tag + ":p:广东省"})
      EXPECT_EQ(shards.shard_holding(key), home) << key;
  }
  // An even spread is not required, since the shard depends on a hash. With three equally likely
  // shards, nine boards would all meet on one by chance once in 6561 times.
  EXPECT_GT(used.size(), 1u) << "nine boards all on one shard";
}

TEST(ShardedRedis, TwoServerProcessesOnOneProxyAgreeOnEveryRank) {
  ShardedRedis& shards = fresh_sharded_redis();
  TempDir dir;
  const std::string db = db_argument(shards.proxy());
  ServerProcess first(db, dir, "first.log");
  ServerProcess second(db, dir, "second.log");
  ASSERT_GT(first.port(), 0) << first.log();
  ASSERT_GT(second.port(), 0) << second.log();
  httplib::Client a("127.0.0.1", first.port());
  httplib::Client b("127.0.0.1", second.port());

  // The same submissions into a SQLite store give the ranks to expect.
  puzzle_server::SqliteStore reference(dir.file("reference.db"));
  // The fixed seed repeats the same submissions on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::vector<std::pair<int, std::string>> players;
  // 3 and 40 have no common factor, so the 90 turns give 90 different pairs of game and key, 30 on
  // each board. For example, turns 0 and 40 are both player-0, but on games 1 and 2.
  for (int i = 0; i < 90; ++i) {
    const int game = 1 + i % 3;
    const std::string key = "player-" + std::to_string(i % 40);
    const std::string city = i % 2 ? "深圳市" : "广州市";
    // There are only 6 × 4 = 24 possible results for the 30 players of a board, so ties are
    // certain.
    const int value1 = static_cast<int>(random() % 6), value2 = static_cast<int>(random() % 4);
    // Odd turns go through a and to one city, even turns through b and to the other. Province and
    // country ranks are therefore right only if they count what both processes saved.
    auto res = (i % 2 ? a : b).Get(save_path(game, key, city, value1, value2));
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    reference.submit(puzzle_server::Submission{BoardId{1, 10002, game}, key, {value1, value2}, {"广东省", city}});
    players.emplace_back(game, key);
  }
  // Reading starts once all submissions are answered, so both servers and the reference must have
  // the same final state.
  for (const auto& [game, key] : players) {
    auto from_a = a.Get(rank_path(game, key));
    auto from_b = b.Get(rank_path(game, key));
    ASSERT_TRUE(from_a && from_b);
    const json data = json::parse(from_a->body).at("data");
    EXPECT_EQ(data, json::parse(from_b->body).at("data")) << key;
    const auto expected = reference.ranks(BoardId{1, 10002, game}, key);
    EXPECT_EQ(data.at("city"), expected.city) << key;
    EXPECT_EQ(data.at("province"), expected.province) << key;
    EXPECT_EQ(data.at("country"), expected.country) << key;
  }
}

TEST(ShardedRedis, AKilledShardFailsOnlyItsBoardsAndTheyComeBackWithIt) {
  ShardedRedis shards;  // its own processes: this test kills one
  auto store = puzzle_server::open_store(shards.proxy(), 4);
  TestServer server(*store);
  std::map<int, int> home;  // game → shard
  for (int game = 1; game <= 9; ++game) {
    ASSERT_EQ(server.get(save_path(game, "before", "深圳市", 3, 3))->status, 200);
    home[game] = shards.shard_holding(record_key(game, "before"));
  }
  // Taking the shard of game 1 guarantees that at least one board fails, and lets the recovery
  // check below use that game.
  const int dead = home[1];
  ASSERT_TRUE(std::any_of(home.begin(), home.end(), [&](const auto& h) { return h.second != dead; }))
      << "every board on one shard: nothing would show that the others still answer";
  shards.kill_shard(dead);
  for (int game = 1; game <= 9; ++game) {
    SCOPED_TRACE("game " + std::to_string(game) + " on shard " + std::to_string(home[game]));
    // Both a save and a query are tried: the dead shard's boards must answer 503 to each, and the
    // others must not notice.
    const int expected = home[game] == dead ? 503 : 200;
    EXPECT_EQ(server.get(save_path(game, "during", "深圳市", 4, 4))->status, expected);
    EXPECT_EQ(server.get(rank_path(game, "before"))->status, expected);
  }
  shards.restart_shard(dead);
  int status = 0;
  for (int i = 0; i < 50 && status != 200; ++i) {  // the proxy reconnects on its own, within a few seconds at most
    // The save is itself the probe. Repeating it does no harm, as the same player sends the same
    // result each time.
    status = server.get(save_path(1, "after", "深圳市", 5, 5))->status;
    if (status != 200) std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(status, 200) << shards.proxy_log();
  // The board must return to its old shard. Had its keys been moved to a live one, the save would
  // succeed but earlier records would be out of reach.
  EXPECT_EQ(shards.shard_holding(record_key(1, "after")), dead);
}

TEST(ShardedRedis, AHungShardSlowsOnlyItsOwnBoardsAndNeverTheProbe) {
  ShardedRedis shards;  // its own processes: this test stops one
  auto store = puzzle_server::open_store(shards.proxy(), 8);
  TestServer server(*store);  // 8 workers, shared by every board
  std::map<int, int> home;    // game → shard
  for (int game = 1; game <= 9; ++game) {
    ASSERT_EQ(server.get(save_path(game, "before", "深圳市", 3, 3))->status, 200);
    home[game] = shards.shard_holding(record_key(game, "before"));
  }
  const int hung = home[1];
  // Picks the lowest game number whose board is on another shard.
  const auto healthy = std::find_if(home.begin(), home.end(), [&](const auto& h) { return h.second != hung; });
  ASSERT_NE(healthy, home.end()) << "every board on one shard";
  const int healthy_game = healthy->first;

  shards.pause_shard(hung);
  // Resumes the shard at the end of the test, after the threads are joined; being declared after
  // the shards, it is destroyed while they still exist.
  struct Resume {
    ShardedRedis& shards;
    int shard;
    ~Resume() { shards.resume_shard(shard); }
  } resume{shards, hung};
  // Clients keep asking for the hung shard's boards, more at once than there are workers.
  std::atomic<bool> done{false};
  std::vector<std::thread> pressing;
  for (int i = 0; i < 16; ++i)
    pressing.emplace_back([&, i] {
      auto c = server.client();
      while (!done) {
        // All 16 threads press game 1; those whose number is divisible by 3 save, six in all, and
        // the other ten query. The answers are ignored, because only the load matters.
        c->Get(i % 3 ? rank_path(1, "before") : save_path(1, "p" + std::to_string(i), "深圳市", 5, 5));
        std::this_thread::sleep_for(5ms);
      }
    });
  std::this_thread::sleep_for(300ms);  // they hold workers now
  // Meanwhile the other boards and the probe answer as usual: each well within a second.
  auto client = server.client();
  // Turns a slow answer into an empty result, which the ASSERTs below report.
  client->set_read_timeout(1, 0);
  for (int i = 0; i < 20; ++i) {
    auto rank = client->Get(rank_path(healthy_game, "before"));
    ASSERT_TRUE(rank) << "a board on a healthy shard waited more than a second";
    EXPECT_EQ(rank->status, 200);
    auto health = client->Get("/healthz");
    ASSERT_TRUE(health) << "the probe waited more than a second";
    EXPECT_EQ(health->status, 200);
    std::this_thread::sleep_for(50ms);
  }
  // Must come before the joins, since the threads loop until they see it; each first finishes the
  // request it is in.
  done = true;
  for (auto& t : pressing) t.join();
}

}  // namespace
}  // namespace server_test
