// Both backends against a brute-force model of the ranking rules, and under
// concurrent submissions of one player.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "result_order.hpp"
#include "store_factory.hpp"
#include "support/backends.hpp"

namespace server_test {
namespace {

using namespace puzzle_server;

class StoreModel : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override { store_ = open_fresh_store(GetParam(), dir_); }
  TempDir dir_;
  std::unique_ptr<LeaderboardStore> store_;
};

// Ranks by counting, straight from the rules.
Ranks brute_force_ranks(const std::map<std::string, StoredRecord>& board, const std::string& key, int game) {
  Ranks r{game, 0, 0, 0};
  const auto me = board.find(key);
  if (me == board.end() || is_nothing_to_report(me->second.result)) return r;
  const StoredRecord& mine = me->second;
  r.country = 1;
  r.province = mine.placement.province.empty() ? 0 : 1;
  r.city = mine.placement.city.empty() ? 0 : 1;
  for (const auto& [other_key, other] : board) {
    if (is_nothing_to_report(other.result) || !is_better(other.result, mine.result)) continue;
    ++r.country;
    if (r.province && other.placement.province == mine.placement.province) ++r.province;
    if (r.city && other.placement.province == mine.placement.province && other.placement.city == mine.placement.city)
      ++r.city;
  }
  return r;
}

TEST_P(StoreModel, RandomSubmissionsMatchTheRules) {
  std::mt19937 random(20240611);
  const std::vector<Placement> places = {{"广东省", "深圳市"}, {"广东省", "广州市"}, {"浙江省", "杭州市"},
                                         {"广东省", ""},       {"", ""},             {"", "深圳市"}};
  std::map<int, std::map<std::string, StoredRecord>> model;  // game → key → record
  for (int i = 0; i < 400; ++i) {
    const int game = 1 + static_cast<int>(random() % 2);
    const std::string key = std::string("k").append(std::to_string(random() % 40));  // (GCC 12 warns falsely on "k" + string)
    // Small values: many ties and many (0, 0) submissions.
    const Result result{static_cast<std::int32_t>(random() % 4), static_cast<std::int32_t>(random() % 3)};
    const Placement place = places[random() % places.size()];
    const Ranks answered = store_->submit(Submission{BoardId{1, 10002, game}, key, result, place});

    auto& board = model[game];
    const StoredRecord before = board.count(key) ? board[key] : StoredRecord{};
    board[key] = StoredRecord{merge_results(before.result, result), place};
    ASSERT_EQ(answered, brute_force_ranks(board, key, game)) << "submission " << i;
  }
  const std::vector<std::int32_t> games = {1, 2, 3};
  for (int k = 0; k < 40; ++k) {
    const std::string key = "k" + std::to_string(k);
    const auto all = store_->ranks_for_games(1, 10002, games, key);
    for (int g = 1; g <= 3; ++g) {
      EXPECT_EQ(all[g - 1], brute_force_ranks(model[g], key, g)) << key << " game " << g;
      EXPECT_EQ(store_->ranks(BoardId{1, 10002, g}, key), all[g - 1]);
      const auto stored = store_->find(BoardId{1, 10002, g}, key);
      if (model[g].count(key)) {
        EXPECT_EQ(stored, model[g][key]) << key;
      } else {
        EXPECT_FALSE(stored) << key;
      }
    }
  }
}

TEST_P(StoreModel, ConcurrentSubmissionsOfOnePlayerKeepTheBest) {
  constexpr int kThreads = 8, kEach = 40;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Thread t's best is (t + 1, 0); every thread also moves the player around.
        const Result r{i == kEach / 2 ? t + 1 : 1, i == kEach / 2 ? 0 : 100 + i};
        store_->submit(Submission{BoardId{1, 10002, 5}, "contended", r, Placement{"省" + std::to_string(t % 3), "市"}});
        store_->submit(Submission{BoardId{1, 10002, 5}, "other-" + std::to_string(t), Result{1, 50}, Placement{"p", "c"}});
      }
    });
  }
  for (auto& t : threads) t.join();
  const auto stored = store_->find(BoardId{1, 10002, 5}, "contended");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->result, (Result{kThreads, 0}));
  // The player is in exactly one province and city: all 9 players rank behind nobody in its own.
  EXPECT_EQ(store_->ranks(BoardId{1, 10002, 5}, "contended"), (Ranks{5, 1, 1, 1}));
  EXPECT_EQ(store_->ranks(BoardId{1, 10002, 5}, "other-0"), (Ranks{5, 1, 1, 2}));
}

TEST_P(StoreModel, BulkInsertedPlayersRankLikeSubmittedOnes) {
  std::vector<Submission> players;
  for (int i = 0; i < 50; ++i)
    players.push_back(Submission{BoardId{1, 10002, 2}, "bulk-" + std::to_string(i), Result{i % 10, i}, Placement{"p", "c"}});
  store_->bulk_insert(players);
  // bulk-0 has (0, 0): unranked. bulk-9 has (9, 9), bulk-19 (9, 19), …: best is bulk-9.
  EXPECT_EQ(store_->ranks(BoardId{1, 10002, 2}, "bulk-9"), (Ranks{2, 1, 1, 1}));
  EXPECT_EQ(store_->ranks(BoardId{1, 10002, 2}, "bulk-0"), (Ranks{2, 0, 0, 0}));
  EXPECT_EQ(store_->submit(Submission{BoardId{1, 10002, 2}, "bulk-9", Result{9, 100}, Placement{"p", "c"}}),
            (Ranks{2, 1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreModel, ::testing::Values(Backend::Sqlite, Backend::Redis, Backend::RedisShards),
                         ::testing::PrintToStringParamName());

TEST(SqliteStoreRestart, TheRankIndexIsRebuiltFromTheTable) {
  TempDir dir;
  const std::string path = dir.file("lb.db");
  {
    auto store = open_store(SqliteLocation{path}, 1);
    store->submit(Submission{BoardId{1, 10002, 1}, "a", Result{5, 5}, Placement{"p", "c"}});
    store->submit(Submission{BoardId{1, 10002, 1}, "b", Result{6, 5}, Placement{"p", "d"}});
    store->submit(Submission{BoardId{1, 10002, 1}, "a", Result{4, 1}, Placement{"p", "d"}});  // worse, moved
  }
  auto reopened = open_store(SqliteLocation{path}, 1);
  EXPECT_EQ(reopened->find(BoardId{1, 10002, 1}, "a"), (StoredRecord{Result{5, 5}, Placement{"p", "d"}}));
  EXPECT_EQ(reopened->ranks(BoardId{1, 10002, 1}, "a"), (Ranks{1, 2, 2, 2}));
}

// The store answers once a group is in its commit log; the table catches up
// later. A process that ends without shutting the store down leaves the
// newest records in the log only, and the next start must replay them.
TEST(SqliteStoreRestart, AnsweredSubmissionsSurviveAnExitWithoutShutdown) {
  TempDir dir;
  const std::string path = dir.file("lb.db");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = open_store(SqliteLocation{path}, 1);
    store->submit(Submission{BoardId{1, 10002, 1}, "a", Result{5, 5}, Placement{"p", "c"}});
    store->submit(Submission{BoardId{1, 10002, 1}, "b", Result{6, 5}, Placement{"p", "d"}});
    store->submit(Submission{BoardId{1, 10002, 1}, "a", Result{4, 1}, Placement{"p", "d"}});  // worse, moved
    std::_Exit(0);  // no destructor: nothing is flushed on the way out
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int start = 0; start < 2; ++start) {  // the replayed records stay after a clean restart too
    auto reopened = open_store(SqliteLocation{path}, 1);
    EXPECT_EQ(reopened->find(BoardId{1, 10002, 1}, "a"), (StoredRecord{Result{5, 5}, Placement{"p", "d"}}));
    EXPECT_EQ(reopened->ranks(BoardId{1, 10002, 1}, "a"), (Ranks{1, 2, 2, 2}));
    EXPECT_EQ(reopened->ranks(BoardId{1, 10002, 1}, "b"), (Ranks{1, 1, 1, 1}));
  }
}

// A second server (or the seeding tool) on a store in use would keep its own
// rank index and commit-log numbering: it is refused, and the first carries on.
TEST(SqliteStoreFailure, AStoreAlreadyOpenIsRefusedAndTheFirstOwnerCarriesOn) {
  TempDir dir;
  const std::string path = dir.file("lb.db");
  {
    auto first = open_store(SqliteLocation{path}, 1);
    try {
      open_store(SqliteLocation{path}, 1);
      ADD_FAILURE() << "a second store opened on the same files";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos) << e.what();
    }
    EXPECT_EQ(first->submit(Submission{BoardId{1, 10002, 1}, "a", Result{5, 5}, Placement{"p", "c"}}),
              (Ranks{1, 1, 1, 1}));
  }
  auto reopened = open_store(SqliteLocation{path}, 1);  // free again once closed
  EXPECT_EQ(reopened->ranks(BoardId{1, 10002, 1}, "a"), (Ranks{1, 1, 1, 1}));
}

TEST(SqliteStoreFailure, AnUnwritableDatabaseIsAStoreErrorNotACrash) {
  TempDir dir;
  EXPECT_THROW(open_store(SqliteLocation{dir.path().string()}, 1), StoreError);  // a directory
}

}  // namespace
}  // namespace server_test
