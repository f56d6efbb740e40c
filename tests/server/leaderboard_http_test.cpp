// The leaderboard endpoints through real HTTP, on both backends.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/backends.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using nlohmann::json;
using puzzle_server::BoardId;
using puzzle_server::Ranks;
using puzzle_server::Result;

// Of the nine games, the one that save() and rank_of() use; kBoard must name the same one for
// direct lookups in the store.
constexpr int kGame = 3;
const BoardId kBoard{1, 10002, kGame};

// A higher value1 is better; with equal value1 the lower value2 is better. An empty province or
// city means the player has no rank in that scope.
struct Player {
  std::string key, province, city;
  int value1, value2;
};

// Each test runs once for each backend, with a new store and server, so all backends have to give
// the same ranks.
class LeaderboardHttp : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    store_ = open_fresh_store(GetParam(), dir_);
    server_ = std::make_unique<TestServer>(*store_);
  }

  static std::vector<std::pair<std::string, std::string>> player_fields(const std::string& key,
                                                                        const std::string& province,
                                                                        const std::string& city) {
    // The list puts city before province while the parameters come the other way round; mind this
    // when calling, as all three are strings and a swap compiles.
    return {{"plat_id", "1"}, {"chnl_id", "10002"}, {"city", city}, {"province", province}, {"key", key}};
  }

  // Uses EXPECT because ASSERT can't be used in a function that returns a value. Without an answer
  // the caller gets a null json, and its at() then throws, which fails the test.
  json get_json(const std::string& path, int expected_status = 200) {
    auto res = server_->get(path);
    EXPECT_TRUE(res) << "no answer for " << path;
    if (!res) return json();
    EXPECT_EQ(res->status, expected_status) << path << " -> " << res->body;
    // Checked for each answer that passes through here, errors included.
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
    return json::parse(res->body);
  }

  json save(const Player& p) {
    auto fields = player_fields(p.key, p.province, p.city);
    // Inserted after chnl_id, at index 2. The server accepts any order, so this position is not a
    // requirement.
    fields.insert(fields.begin() + 2, {"game_id", std::to_string(kGame)});
    fields.emplace_back("value1", std::to_string(p.value1));
    fields.emplace_back("value2", std::to_string(p.value2));
    return get_json("/kvrt/save.php" + query(fields));
  }

  Ranks rank_of(const std::string& key) {
    // City and province are sent empty on purpose: the ranks must come from the placement stored
    // with the last save and not from the one in the query.
    auto fields = player_fields(key, "", "");
    fields.emplace_back("game_id", std::to_string(kGame));
    const json answer = get_json("/kvrt/rank.php" + query(fields));
    EXPECT_EQ(answer.at("code"), 0);
    return ranks_from(answer.at("data"));
  }

  static Ranks ranks_from(const json& o) {
    // at() throws if a field is absent, so an incomplete object fails the test instead of reading
    // as rank 0.
    return Ranks{o.at("game_id").get<int>(), o.at("city").get<std::int64_t>(), o.at("province").get<std::int64_t>(),
                 o.at("country").get<std::int64_t>()};
  }

  // Declared so that the server is destroyed first, then the store, then the folder.
  TempDir dir_;
  std::unique_ptr<puzzle_server::LeaderboardStore> store_;
  std::unique_ptr<TestServer> server_;
};

// A hand-made population with ties; expected ranks as (city, province, country).
struct Expected {
  // Names a player of kPopulation, or a key that was never saved.
  std::string key;
  Ranks ranks;
};

// Three players lack something: g has no province or city, h has no city, and i has nothing to
// report. The three-way tie of a, b and f spans two provinces, so it has to hold nationwide while
// each scope counts separately.
const std::vector<Player> kPopulation = {
    {"player-a", "广东省", "深圳市", 10, 50}, {"player-b", "广东省", "深圳市", 10, 50},
    {"player-c", "广东省", "深圳市", 10, 40}, {"player-d", "广东省", "广州市", 12, 90},
    {"player-e", "浙江省", "杭州市", 9, 10},  {"player-f", "浙江省", "杭州市", 10, 50},
    {"player-g", "", "", 11, 0},              {"player-h", "广东省", "", 10, 45},
    {"player-i", "广东省", "深圳市", 0, 0},
};
// Country order: d(12,90) g(11,0) c(10,40) h(10,45) a=b=f(10,50) e(9,10); i is never ranked.
const std::vector<Expected> kExpected = {
    {"player-a", {kGame, 2, 4, 5}}, {"player-b", {kGame, 2, 4, 5}}, {"player-c", {kGame, 1, 2, 3}},
    {"player-d", {kGame, 1, 1, 1}}, {"player-e", {kGame, 2, 2, 8}}, {"player-f", {kGame, 1, 1, 5}},
    {"player-g", {kGame, 0, 0, 2}}, {"player-h", {kGame, 0, 3, 4}}, {"player-i", {kGame, 0, 0, 0}},
    {"never-played", {kGame, 0, 0, 0}},
};

TEST_P(LeaderboardHttp, RanksInEveryScopeForAHandMadePopulation) {
  for (const Player& p : kPopulation) EXPECT_EQ(save(p).at("code"), 0) << p.key;
  // A rank is 1 plus the number of strictly better players in that scope, and ties share it. For
  // player-a, c is better in the city, giving 2; d, c and h in the province, giving 4; d, g, c and
  // h in the country, giving 5. After the three who share 5, player-e gets 8.
  for (const Expected& e : kExpected) EXPECT_EQ(rank_of(e.key), e.ranks) << e.key;

  // save.php answers the ranks after the submission: a newcomer tying with c.
  const json answer = save({"player-j", "广东省", "深圳市", 10, 40});
  EXPECT_EQ(answer.at("code"), 0);
  // d and g are better in the country, d alone in the province and nobody in the city. The tie
  // with c costs no place.
  EXPECT_EQ(ranks_from(answer.at("data")), (Ranks{kGame, 1, 2, 3}));
  EXPECT_EQ(rank_of("player-a"), (Ranks{kGame, 3, 5, 6}));  // one more better player everywhere
}

TEST_P(LeaderboardHttp, FieldsMayComeInAnyOrder) {
  const json answer = get_json(
      "/kvrt/save.php?value2=7&key=order-key&province=p&value1=3&game_id=3&city=c&chnl_id=10002&plat_id=1");
  EXPECT_EQ(answer.at("code"), 0);
  // The player is alone on the board, so each scope gives 1; a value put into the wrong field
  // would be refused or change the answer.
  EXPECT_EQ(ranks_from(answer.at("data")), (Ranks{kGame, 1, 1, 1}));
}

TEST_P(LeaderboardHttp, RanksPhpAnswersOneObjectForEachOfTheNineGames) {
  save({"player-a", "广东省", "深圳市", 10, 50});
  const json answer = get_json("/kvrt/ranks.php" + query(player_fields("player-a", "广东省", "深圳市")));
  ASSERT_EQ(answer.at("code"), 0);
  // Has to hold before the loop, which indexes the array up to 8.
  ASSERT_EQ(answer.at("data").size(), 9u);
  for (int game = 1; game <= 9; ++game) {
    // Objects come in the order of the games, so game 3 is at index 2. Games without a result
    // still get an object, with zeros.
    const Ranks r = ranks_from(answer.at("data").at(game - 1));
    EXPECT_EQ(r, (game == kGame ? Ranks{game, 1, 1, 1} : Ranks{game, 0, 0, 0}));
  }
}

TEST_P(LeaderboardHttp, AWorseResubmissionChangesNothing) {
  for (const Player& p : kPopulation) save(p);
  const json answer = save({"player-a", "广东省", "深圳市", 10, 51});  // same level, slower
  // The answer gives the ranks of the result that was kept, (10,50), and not of the (10,51) just
  // sent.
  EXPECT_EQ(ranks_from(answer.at("data")), (Ranks{kGame, 2, 4, 5}));
  save({"player-a", "广东省", "深圳市", 3, 1});  // lower level
  // Asks the store itself after both attempts: one lost on value2, the other on value1 in spite of
  // its better value2.
  EXPECT_EQ(store_->find(kBoard, "player-a")->result, (Result{10, 50}));
  // Rechecks the whole population, as a rejected save must not disturb the other players' ranks
  // either.
  for (const Expected& e : kExpected) EXPECT_EQ(rank_of(e.key), e.ranks) << e.key;
}

TEST_P(LeaderboardHttp, ABetterResubmissionReplacesTheResult) {
  for (const Player& p : kPopulation) save(p);
  const json answer = save({"player-a", "广东省", "深圳市", 10, 30});
  // (10,30) now beats c's (10,40). Nobody is better in the city, d in the province, and d and g in
  // the country.
  EXPECT_EQ(ranks_from(answer.at("data")), (Ranks{kGame, 1, 2, 3}));
  EXPECT_EQ(store_->find(kBoard, "player-a")->result, (Result{10, 30}));
  // c falls by one place in each scope, because a has passed it everywhere.
  EXPECT_EQ(rank_of("player-c"), (Ranks{kGame, 2, 3, 4}));
}

TEST_P(LeaderboardHttp, NothingToReportIsNeverRankedAndNeverReplacesAResult) {
  save({"player-a", "广东省", "深圳市", 10, 50});
  const json zero = save({"player-z", "广东省", "深圳市", 0, 0});
  // Saving (0,0) succeeds but earns no rank, so a client can report that it has nothing without
  // appearing on the board.
  EXPECT_EQ(ranks_from(zero.at("data")), (Ranks{kGame, 0, 0, 0}));
  EXPECT_EQ(rank_of("player-a"), (Ranks{kGame, 1, 1, 1}));  // z does not count as better or worse

  const json again = save({"player-a", "广东省", "深圳市", 0, 0});  // (0, 0) would "win" on value2 alone
  // The answer still ranks the earlier (10,50), so an empty report gives the same reply as a plain
  // rank query.
  EXPECT_EQ(ranks_from(again.at("data")), (Ranks{kGame, 1, 1, 1}));
  EXPECT_EQ(store_->find(kBoard, "player-a")->result, (Result{10, 50}));

  // A real result later ranks the player who had nothing to report.
  EXPECT_EQ(ranks_from(save({"player-z", "广东省", "深圳市", 11, 0}).at("data")), (Ranks{kGame, 1, 1, 1}));
}

TEST_P(LeaderboardHttp, TheLatestPlacementPlacesThePlayer) {
  for (const Player& p : kPopulation) save(p);
  // e moves to 深圳 with a worse result: the result stays, the place follows.
  const json answer = save({"player-e", "广东省", "深圳市", 1, 1});
  // e keeps (9,10) and is counted in its new place: a, b and c are better in the city, giving 4;
  // d, c, h, a and b in the province, giving 6. The country rank stays 8, since moving changes no
  // result.
  EXPECT_EQ(ranks_from(answer.at("data")), (Ranks{kGame, 4, 6, 8}));
  // The placement is replaced even though the result sent with it was rejected; the two are
  // decided separately.
  EXPECT_EQ(store_->find(kBoard, "player-e")->placement, (puzzle_server::Placement{"广东省", "深圳市"}));
  EXPECT_EQ(rank_of("player-f"), (Ranks{kGame, 1, 1, 5}));  // alone in 杭州 and 浙江 now
}

TEST_P(LeaderboardHttp, BoardsOfOtherPlatformsChannelsAndGamesAreSeparate) {
  save({"player-a", "广东省", "深圳市", 10, 50});
  // Each row differs from kBoard in exactly one id: platform, channel or game.
  for (const auto& [plat, chnl, game] : {std::tuple{"2", "10002", "3"}, {"1", "10003", "3"}, {"1", "10002", "4"}}) {
    const json answer = get_json("/kvrt/save.php" + query({{"plat_id", plat}, {"chnl_id", chnl}, {"game_id", game},
                                                             {"city", "深圳市"}, {"province", "广东省"},
                                                             {"key", "player-b"}, {"value1", "99"}, {"value2", "1"}}));
    EXPECT_EQ(answer.at("data").at("country"), 1);
  }
  // The 99 sent above beats player-a's 10, so a board that mixed any of these ids would push
  // player-a down to 2.
  EXPECT_EQ(rank_of("player-a"), (Ranks{kGame, 1, 1, 1}));
}

TEST_P(LeaderboardHttp, SqlLikeTextIsStoredAndAnsweredLiterally) {
  const std::string city = "'; DROP TABLE records;--";
  const std::string province = "\") OR 1=1; --";
  // Both players get the same odd names, so they must also land in the same city and province for
  // the ranks of 2 below.
  save({"player-a", province, city, 10, 50});
  save({"player-b", province, city, 11, 50});
  EXPECT_EQ(rank_of("player-a"), (Ranks{kGame, 2, 2, 2}));
  // The names must come back byte for byte, with nothing stripped or escaped.
  EXPECT_EQ(store_->find(kBoard, "player-a")->placement, (puzzle_server::Placement{province, city}));
  save({"player-c", "广东省", "深圳市", 1, 1});  // the table is still there
  EXPECT_EQ(rank_of("player-c"), (Ranks{kGame, 1, 1, 3}));
}

TEST_P(LeaderboardHttp, LargestValuesAreOrderedExactly) {
  // 2147483647 is the largest value accepted. Ordering by both values takes 31 + 31 = 62 bits,
  // more than the 53 a double holds exactly, so a board that folded them into one double would tie
  // a with b.
  save({"player-a", "p", "c", 2147483647, 2147483647});
  save({"player-b", "p", "c", 2147483647, 2147483646});
  // The best possible value2 doesn't make up for a value1 that is smaller by one.
  save({"player-c", "p", "c", 2147483646, 0});
  EXPECT_EQ(rank_of("player-b"), (Ranks{kGame, 1, 1, 1}));
  EXPECT_EQ(rank_of("player-a"), (Ranks{kGame, 2, 2, 2}));
  EXPECT_EQ(rank_of("player-c"), (Ranks{kGame, 3, 3, 3}));
}

TEST_P(LeaderboardHttp, PlaceNamesThatShareSeparatorsStayApart) {
  // Joined with a colon, both placements read "a:b:c". If the store built its city names like
  // that, the two would share a city and player-a would be second there; only in the country does
  // player-b stand above.
  save({"player-a", "a:b", "c", 5, 5});
  save({"player-b", "a", "b:c", 6, 5});
  EXPECT_EQ(rank_of("player-a"), (Ranks{kGame, 1, 1, 2}));
  EXPECT_EQ(rank_of("player-b"), (Ranks{kGame, 1, 1, 1}));
}

// ---- bad input: 400, {"code":1,"msg":…}, nothing stored -------------------

struct BadInput {
  std::string name;
  // Also tells which fields the endpoint needs; the test sends the full set of save fields to all
  // three.
  std::string path;  // "/kvrt/save.php", "/kvrt/rank.php" or "/kvrt/ranks.php"
  // A value that starts with "raw:" or contains '&' is put into the URL unescaped; the others are
  // escaped.
  std::vector<std::pair<std::string, std::string>> changes;  // value "<absent>" removes the field
  // Matched as a part of "msg", so the words around it may change without breaking the row.
  std::string message_part;
};

const std::string kAbsent = "<absent>";
// One byte more than the 128 allowed.
const std::string kLongKey(129, 'k');

std::vector<BadInput> bad_inputs() {
  // 2147483648 is the limit plus one, and the twenty nines overflow even 64 bits, so a parser that
  // wraps would be noticed. The three UTF-8 rows use bytes that never occur in it, an overlong
  // form of '/', and a three-byte character cut after two bytes. A field given twice is refused
  // even when both values are equal, and a second '=' in a pair is refused instead of being taken
  // as part of the value.
  return {
      {"MissingPlatId", "/kvrt/save.php", {{"plat_id", kAbsent}}, "'plat_id' is missing"},
      {"MissingChnlId", "/kvrt/save.php", {{"chnl_id", kAbsent}}, "'chnl_id' is missing"},
      {"MissingGameId", "/kvrt/save.php", {{"game_id", kAbsent}}, "'game_id' is missing"},
      {"MissingCity", "/kvrt/save.php", {{"city", kAbsent}}, "'city' is missing"},
      {"MissingProvince", "/kvrt/save.php", {{"province", kAbsent}}, "'province' is missing"},
      {"MissingKey", "/kvrt/save.php", {{"key", kAbsent}}, "'key' is missing"},
      {"MissingValue1", "/kvrt/save.php", {{"value1", kAbsent}}, "'value1' is missing"},
      {"MissingValue2", "/kvrt/save.php", {{"value2", kAbsent}}, "'value2' is missing"},
      {"NonNumericValue1", "/kvrt/save.php", {{"value1", "abc"}}, "not a decimal integer"},
      {"FractionValue2", "/kvrt/save.php", {{"value2", "1.5"}}, "not a decimal integer"},
      {"PlusSign", "/kvrt/save.php", {{"value1", "+5"}}, "not a decimal integer"},
      {"SpaceInNumber", "/kvrt/save.php", {{"value1", " 5"}}, "not a decimal integer"},
      {"TrailingGarbage", "/kvrt/save.php", {{"plat_id", "1x"}}, "not a decimal integer"},
      {"EmptyNumber", "/kvrt/save.php", {{"value1", ""}}, "'value1' is empty"},
      {"NegativeValue1", "/kvrt/save.php", {{"value1", "-1"}}, "must not be negative"},
      {"NegativeValue2", "/kvrt/save.php", {{"value2", "-5"}}, "must not be negative"},
      {"NegativeGame", "/kvrt/save.php", {{"game_id", "-3"}}, "must not be negative"},
      {"Value1TooLarge", "/kvrt/save.php", {{"value1", "2147483648"}}, "larger than 2147483647"},
      {"Value2Huge", "/kvrt/save.php", {{"value2", "99999999999999999999"}}, "larger than"},
      {"PlatIdTooLarge", "/kvrt/save.php", {{"plat_id", "2147483648"}}, "larger than"},
      {"GameZero", "/kvrt/save.php", {{"game_id", "0"}}, "between 1 and 9"},
      {"GameTen", "/kvrt/save.php", {{"game_id", "10"}}, "between 1 and 9"},
      {"KeyTooLong", "/kvrt/save.php", {{"key", kLongKey}}, "longer than 128 bytes"},
      {"KeyEmpty", "/kvrt/save.php", {{"key", ""}}, "'key' is empty"},
      {"CityNotUtf8", "/kvrt/save.php", {{"city", "\xFF\xFE"}}, "'city' is not valid UTF-8"},
      {"ProvinceOverlongUtf8", "/kvrt/save.php", {{"province", "\xC0\xAF"}}, "'province' is not valid UTF-8"},
      {"CityTruncatedUtf8", "/kvrt/save.php", {{"city", "\xE6\xB7"}}, "'city' is not valid UTF-8"},
      {"CityTooLong", "/kvrt/save.php", {{"city", std::string(129, 'c')}}, "longer than 128 bytes"},
      {"DuplicateField", "/kvrt/save.php", {{"value1", "5&value1=6"}}, "more than once"},
      {"DuplicateIdenticalField", "/kvrt/save.php", {{"key", "same&key=same"}}, "more than once"},
      {"SecondEqualsInValue", "/kvrt/save.php", {{"value1", "raw:1=2147483647"}}, "second '='"},
      {"SecondEqualsInKey", "/kvrt/rank.php", {{"key", "raw:x=KEY"}}, "second '='"},
      {"PercentUEscapeIsNotDecoded", "/kvrt/save.php", {{"key", "raw:ab%uD800cd"}}, "bad % escape"},
      {"TruncatedEscape", "/kvrt/save.php", {{"city", "raw:%E6%B"}}, "bad % escape"},
      {"NonHexEscape", "/kvrt/ranks.php", {{"province", "raw:%zz"}}, "bad % escape"},
      {"RankMissingGame", "/kvrt/rank.php", {{"game_id", kAbsent}}, "'game_id' is missing"},
      {"RankGameOutOfRange", "/kvrt/rank.php", {{"game_id", "100"}}, "between 1 and 9"},
      {"RanksMissingKey", "/kvrt/ranks.php", {{"key", kAbsent}}, "'key' is missing"},
      {"RanksBadChannel", "/kvrt/ranks.php", {{"chnl_id", "ten"}}, "not a decimal integer"},
  };
}

// Adds nothing to the fixture, but as a suite of its own it needs its own instantiation at the
// end.
class BadInputHttp : public LeaderboardHttp {};

TEST_P(BadInputHttp, AnswersBadRequestAndStoresNothing) {
  // All rows use one store, so anything a row wrongly stores under the keys checked below fails
  // that row and those after it.
  for (const BadInput& bad : bad_inputs()) {
    SCOPED_TRACE(bad.name);
    // A complete, valid save, so that the change in the row is the one fault the server can
    // complain about.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"plat_id", "1"}, {"chnl_id", "10002"}, {"game_id", "3"},  {"city", "深圳市"},
        {"province", "广东省"}, {"key", "bad-input-key"}, {"value1", "5"}, {"value2", "9"}};
    std::string raw_tail;
    for (const auto& [name, value] : bad.changes) {
      // Removes the valid value first; otherwise the changed field would be sent twice and fail as
      // a duplicate, hiding the fault meant by the row.
      std::erase_if(fields, [&](const auto& f) { return f.first == name; });
      if (value == kAbsent) continue;
      if (value.starts_with("raw:")) {
        raw_tail = "&" + name + "=" + value.substr(4);  // sent as written, not escaped
      } else if (value.find('&') != std::string::npos) {
        // "5&value1=6" under value1 becomes "&value1=5&value1=6", which is two fields to the
        // server. Escaped, it would be one odd value.
        raw_tail = "&" + name + "=" + value;  // sent as written: a field given twice
      } else {
        fields.emplace_back(name, value);
      }
    }
    // raw_tail begins with '&' and so needs a field before it; a row removes one of the eight,
    // which leaves seven.
    auto res = server_->get(bad.path + query(fields) + raw_tail);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << res->body;
    const json body = json::parse(res->body);
    EXPECT_EQ(body.at("code"), 1);
    EXPECT_NE(body.at("msg").get<std::string>().find(bad.message_part), std::string::npos) << res->body;
    for (int game = 1; game <= 9; ++game) {
      // The keys the rows could leave behind: the valid one, the overlong one, the duplicated one,
      // and "abcd", which is what "ab%uD800cd" becomes if the bad escape is dropped.
      for (const std::string& key : {std::string("bad-input-key"), kLongKey, std::string("same"), std::string("abcd")})
        EXPECT_FALSE(store_->find(BoardId{1, 10002, game}, key)) << key;
    }
  }
  // The same request without the fault is accepted: the table tests the faults, not the base.
  EXPECT_EQ(save({"bad-input-key", "广东省", "深圳市", 5, 9}).at("code"), 0);
}

TEST_P(BadInputHttp, BoundaryValuesAreAccepted) {
  // Exactly at the limit, as the counterpart to kLongKey with its 129 bytes. The province below
  // has 128 bytes as well.
  const std::string key128(128, 'k');
  EXPECT_EQ(save({key128, std::string(128, 'p'), "", 2147483647, 0}).at("code"), 0);
  EXPECT_EQ(store_->find(kBoard, key128)->result, (Result{2147483647, 0}));
  EXPECT_EQ(rank_of(key128), (Ranks{kGame, 0, 1, 1}));  // empty city: no city rank
  // An empty city or province is accepted, while leaving the field out is an error.
  EXPECT_EQ(save({"leading-zeros", "", "", 7, 7}).at("code"), 0);
  // Leading zeros are read as decimal. "09" would be invalid as octal, so it tells the two
  // readings apart; the lookup below finds the save under game 9 with 007 stored as 7.
  EXPECT_EQ(get_json("/kvrt/save.php?plat_id=01&chnl_id=10002&game_id=09&city=&province=&key=z&value1=007&value2=0")
                .at("code"),
            0);
  EXPECT_EQ(store_->find(BoardId{1, 10002, 9}, "z")->result, (Result{7, 0}));
}

// The printed name of the backend becomes the end of the test name, so a failure shows where it
// happened. Test names must be unique and limited to letters, digits and underscores, which a new
// Backend has to respect.
INSTANTIATE_TEST_SUITE_P(Backends, LeaderboardHttp, ::testing::Values(Backend::Sqlite, Backend::Redis, Backend::RedisShards),
                         ::testing::PrintToStringParamName());
// The instantiation above doesn't extend to the derived fixture; without this one its tests would
// have no backend to run with. A new backend belongs in both lists.
INSTANTIATE_TEST_SUITE_P(Backends, BadInputHttp, ::testing::Values(Backend::Sqlite, Backend::Redis, Backend::RedisShards),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace server_test
