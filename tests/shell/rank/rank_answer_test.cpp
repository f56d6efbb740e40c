// How RankControl takes in a leaderboard answer: only "code" 0 with "data" of
// the right shape changes the cache, and a bad rank object ends the parse.
#include "engine/core/world.h"
#include "shell/rank/rank_control.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <tuple>

namespace {

using Ranks = std::tuple<int, int, int>;  // city, province, country
using Cache = std::map<int, Ranks>;

struct AnswerCase {
    const char* what;
    // Selects what "data" must be: an array of rank objects when true, a single object when false.
    // The other shape is rejected, not adapted.
    bool many;  // the all-games shape
    const char* body;
    Cache expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

// Before every case the cache holds game 1 with ranks (5, 6, 7).
const Cache kBefore{{1, {5, 6, 7}}};

// Each case gets a new fixture, and with it a new world and an empty cache. The world owns the
// component; rank only points at it.
class ParseAnswerTest : public ::testing::TestWithParam<AnswerCase> {
protected:
    ParseAnswerTest() {
        engine::World::Batch batch(world);
        rank = &world.createObject("Services").addComponent<RankControl>();
    }
    // Turns the records into tuples that can be compared and printed in one step. It also checks
    // that each record carries the same game_id as the key it is stored under, which the tuples
    // alone would not show.
    Cache cache() const {
        Cache out;
        for (const auto& [id, r] : rank->rank_datas) {
            EXPECT_EQ(r.game_id, id);
            out[id] = {r.city_rank, r.province_rank, r.country_rank};
        }
        return out;
    }
    engine::World world;
    RankControl* rank = nullptr;
};

TEST_P(ParseAnswerTest, CacheAfterTheAnswer) {
    const AnswerCase& c = GetParam();
    // Indexing creates the record. Its game_id is set by hand because cache() compares it with the
    // key.
    RankData& first = rank->rank_datas[1];
    first.game_id = 1;
    first.city_rank = 5;
    first.province_rank = 6;
    first.country_rank = 7;
    rank->ParseAnswer(c.body, c.many);
    EXPECT_EQ(cache(), c.expected) << c.what;
}

// In the case with a bad object, game 3 is stored first. The object for game 1 has no country, so
// its record stays (5, 6, 7) and does not become (9, 9, 7): an object is checked in full before
// anything is written. Game 4 comes after it and is never reached. The value 4294967297 is 2^32 +
// 1, which would pass as rank 1 if it were cut to 32 bits. Zero is accepted and stored, as game 4
// shows in the first case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAnswerTest,
    ::testing::Values(
        AnswerCase{"array answer fills and adds", true,
                   R"({"code":0,"data":[{"game_id":1,"city":1,"province":2,"country":3},)"
                   R"({"game_id":4,"city":0,"province":0,"country":0}]})",
                   {{1, {1, 2, 3}}, {4, {0, 0, 0}}}},
        AnswerCase{"single answer", false, R"({"code":0,"data":{"game_id":2,"city":8,"province":9,"country":10}})",
                   {{1, {5, 6, 7}}, {2, {8, 9, 10}}}},
        AnswerCase{"code 1 changes nothing", true,
                   R"({"code":1,"data":[{"game_id":1,"city":1,"province":1,"country":1}]})", kBefore},
        AnswerCase{"code 1 changes nothing (single)", false,
                   R"({"code":1,"data":{"game_id":1,"city":1,"province":1,"country":1}})", kBefore},
        AnswerCase{"code missing", true, R"({"data":[{"game_id":1,"city":1,"province":1,"country":1}]})", kBefore},
        AnswerCase{"code as text", true, R"({"code":"0","data":[{"game_id":1,"city":1,"province":1,"country":1}]})",
                   kBefore},
        AnswerCase{"not JSON", true, "<html>busy</html>", kBefore},
        AnswerCase{"empty body", false, "", kBefore},
        AnswerCase{"JSON but not an object", true, R"([{"game_id":1,"city":1,"province":1,"country":1}])", kBefore},
        AnswerCase{"data missing", false, R"({"code":0})", kBefore},
        AnswerCase{"object where the array is due", true,
                   R"({"code":0,"data":{"game_id":1,"city":1,"province":1,"country":1}})", kBefore},
        AnswerCase{"array where the object is due", false,
                   R"({"code":0,"data":[{"game_id":1,"city":1,"province":1,"country":1}]})", kBefore},
        AnswerCase{"a bad object ends the parse; earlier ones stay", true,
                   R"({"code":0,"data":[{"game_id":3,"city":1,"province":2,"country":3},)"
                   R"({"game_id":1,"city":9,"province":9},)"
                   R"({"game_id":4,"city":1,"province":1,"country":1}]})",
                   {{1, {5, 6, 7}}, {3, {1, 2, 3}}}},
        AnswerCase{"a fraction is not a rank", true,
                   R"({"code":0,"data":[{"game_id":1,"city":1.5,"province":1,"country":1}]})", kBefore},
        AnswerCase{"a number as text is not a rank", false,
                   R"({"code":0,"data":{"game_id":1,"city":"3","province":1,"country":1}})", kBefore},
        AnswerCase{"beyond 32 bits is not a rank", false,
                   R"({"code":0,"data":{"game_id":1,"city":4294967297,"province":1,"country":1}})", kBefore},
        AnswerCase{"an element that is not an object", true, R"({"code":0,"data":[7]})", kBefore}));

TEST(RankControlGet, UnknownGameIsFreshAndNotCached) {
    engine::World world;
    RankControl* rank = nullptr;
    {
        // The inner scope ends the batch before Get is called and Instance is read.
        engine::World::Batch batch(world);
        rank = &world.createObject("Services").addComponent<RankControl>();
    }
    // The result is a copy with the asked game_id filled in and -1 for each rank, which differs
    // from the 0 a server may send. The lookup must not index the map, since that would insert a
    // record for game 8.
    const RankData d = rank->Get(8);
    EXPECT_EQ(d.game_id, 8);
    EXPECT_EQ(d.city_rank, -1);
    EXPECT_EQ(d.province_rank, -1);
    EXPECT_EQ(d.country_rank, -1);
    EXPECT_TRUE(rank->rank_datas.empty());
    EXPECT_EQ(RankControl::Instance.get(), rank);  // published when enabled
}

}  // namespace
