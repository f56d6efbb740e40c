// The served files (the two the app reads, the recommended games' pictures
// and pages) and the geolocation stand-in.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "geo_table.hpp"
#include "support/backends.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using nlohmann::json;

// Each test gets its own database in its own folder. Members are destroyed in reverse order, so
// the store goes before the folder that holds it; the servers are local to the tests and end
// before both.
class ContentAndGeo : public ::testing::Test {
 protected:
  void SetUp() override { store_ = open_fresh_store(Backend::Sqlite, dir_); }
  TempDir dir_;
  std::unique_ptr<puzzle_server::LeaderboardStore> store_;
};

TEST_F(ContentAndGeo, ServesTheShippedFilesWithTheirTypes) {
  TestServer server(*store_);
  auto info = server.get("/kvrt/info.txt");
  // Stops here when no answer came, since the lines below dereference the result.
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, 200);
  EXPECT_EQ(info->get_header_value("Content-Type"), "application/json; charset=utf-8");
  const json parsed = json::parse(info->body);
  ASSERT_TRUE(parsed.contains("10002"));  // the app reads its channel's member
  EXPECT_TRUE(parsed["10002"].is_object());

  auto fcm = server.get("/app-fcm.txt");
  ASSERT_TRUE(fcm);
  EXPECT_EQ(fcm->status, 200);
  EXPECT_EQ(fcm->get_header_value("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_NE(fcm->body.find("isJudNight="), std::string::npos);
}

// One server answers before and after the file is rewritten; a body kept in memory would give
// "isJudNight=1" twice.
TEST_F(ContentAndGeo, FilesAreReadAfreshAndAMissingOneIs404) {
  TestServerOptions options;
  options.content_dir = dir_.path().string();
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // request is made.
  std::ofstream(dir_.file("app-fcm.txt")) << "isJudNight=1";
  TestServer server(*store_, options);
  EXPECT_EQ(server.get("/app-fcm.txt")->body, "isJudNight=1");
  std::ofstream(dir_.file("app-fcm.txt")) << "isJudNight=0";
  EXPECT_EQ(server.get("/app-fcm.txt")->body, "isJudNight=0");
  auto missing = server.get("/kvrt/info.txt");
  ASSERT_TRUE(missing);
  // The folder holds no kvrt/info.txt. The 404 still carries a JSON body with a code, not an empty
  // page.
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(json::parse(missing->body).at("code"), 1);
}

// Every picture and page the shipped app-information file recommends is
// served with its type; a name that is no plain word stays unserved, and a
// path walking out of the folder finds nothing.
TEST_F(ContentAndGeo, TheRecommendedGamesPicturesAndPagesAreServed) {
  TestServer server(*store_);
  const json info = json::parse(server.get("/kvrt/info.txt")->body);
  // A reference into `info`, which must therefore outlive the loop.
  const json& games = info["10002"]["rcmlist"];
  ASSERT_FALSE(games.empty());
  for (const json& game : games) {
    auto icon = server.get(game["icon"].get<std::string>());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->status, 200) << game["icon"];
    EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");
    // Compares the eight bytes of the PNG signature, so the content has to agree with the type in
    // the header.
    EXPECT_EQ(icon->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << game["icon"];
    auto page = server.get(game["url"].get<std::string>());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200) << game["url"];
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The page must contain the name the list gives for that game, so a link to another game's
    // page fails.
    EXPECT_NE(page->body.find(game["name"].get<std::string>()), std::string::npos) << game["url"];
  }

  TestServerOptions options;
  options.content_dir = dir_.path().string();
  std::filesystem::create_directories(dir_.path() / "kvrt" / "icons");
  std::ofstream(dir_.path() / "kvrt" / "icons" / "ok.png") << "picture";
  // This file exists, so its 404 below comes from the space in its name and not from absence.
  std::ofstream(dir_.path() / "kvrt" / "icons" / "two words.png") << "picture";
  // Lies in the content folder itself, two levels above the icons, so the path with two steps up
  // names a real file.
  std::ofstream(dir_.path() / "secret.png") << "not for the public";
  TestServer own(*store_, options);
  // Shows that this folder is being served at all; without it the 404s below would prove little.
  EXPECT_EQ(own.get("/kvrt/icons/ok.png")->body, "picture");
  for (const char* path : {"/kvrt/icons/two%20words.png", "/kvrt/icons/../../secret.png", "/kvrt/icons/%2e%2e/secret.png",
                           "/kvrt/secret.png", "/secret.png"})
    EXPECT_EQ(own.get(path)->status, 404) << path;
}

// The test client calls from this machine, so the place it gets back is the one configured for
// loopback addresses.
TEST_F(ContentAndGeo, TheRightKeyGetsTheCallersPlace) {
  TestServerOptions options;
  options.loopback_place = {"四川省", "成都市"};
  TestServer server(*store_, options);
  auto res = server.get("/location/ip?ak=" + options.geo_key + "&coor=bd09ll");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  const json answer = json::parse(res->body);
  EXPECT_EQ(answer["content"]["address_detail"]["city"], "成都市");
  EXPECT_EQ(answer["content"]["address_detail"]["province"], "四川省");
  EXPECT_EQ(res->body.find("error"), std::string::npos);
}

// The key has to match as a whole and be given once: the right key with an "x" added, given twice,
// or followed by a malformed escape is refused like a wrong one. A refusal is known by the word
// "error" in the body and by the lack of a "content" member.
TEST_F(ContentAndGeo, AWrongOrMissingKeyAnswersAnErrorText) {
  TestServerOptions options;
  TestServer server(*store_, options);
  for (const std::string& q : std::vector<std::string>{"?ak=wrong&coor=bd09ll", "?coor=bd09ll", "?ak=&coor=bd09ll",
                              "?ak=" + options.geo_key + "x", "?ak=" + options.geo_key + "&ak=other",
                              // a second '=' and an identical repeat are refused too
                              "?ak=x=" + options.geo_key, "?ak=" + options.geo_key + "&ak=" + options.geo_key,
                              "?ak=" + options.geo_key + "%u0041"}) {
    auto res = server.get("/location/ip" + q);
    ASSERT_TRUE(res) << q;
    EXPECT_NE(res->body.find("error"), std::string::npos) << q << " -> " << res->body;
    EXPECT_FALSE(json::parse(res->body).contains("content")) << q;
  }
}

// The request's empty key equals the empty configured one, so a plain comparison would let it in.
// No configured key has to mean that nobody gets a place.
TEST_F(ContentAndGeo, WithoutAConfiguredKeyEveryRequestIsRefused) {
  TestServerOptions options;
  options.geo_key.clear();
  TestServer server(*store_, options);
  EXPECT_NE(server.get("/location/ip?ak=&coor=bd09ll")->body.find("error"), std::string::npos);
}

TEST(GeoTableLookup, AddressesMapToTheirRanges) {
  const puzzle_server::GeoTable table(
      {"start,end,province,city", "# comment", "10.0.0.0,10.255.255.255,广东省,广州市",
       "1.2.3.0, 1.2.3.255 ,北京市,北京市", "1.2.3.128,1.2.4.0,overlapping,skipped", "not,a,valid,line",
       "9.9.9.9,9.9.9.1,reversed,skipped", "5.5.5.5,5.5.5.5,,no province", "8.8.8.8,8.8.8.8,浙江省,杭州市"},
      {"上海市", "上海市"});
  EXPECT_EQ(table.size(), 3u);
  struct Case {
    std::string address;
    std::optional<std::string> city;
  };
  for (const Case& c : std::vector<Case>{{"10.0.0.0", "广州市"},
                                         {"10.255.255.255", "广州市"},
                                         {"11.0.0.0", std::nullopt},
                                         {"1.2.3.200", "北京市"},
                                         {"1.2.4.0", std::nullopt},
                                         {"8.8.8.8", "杭州市"},
                                         {"8.8.8.9", std::nullopt},
                                         {"5.5.5.5", std::nullopt},
                                         {"0.0.0.0", std::nullopt},
                                         {"127.0.0.1", "上海市"},
                                         {"127.9.9.9", "上海市"},
                                         {"::1", "上海市"},
                                         {"::ffff:10.1.2.3", "广州市"},
                                         {"2001:db8::1", std::nullopt},
                                         {"not an address", std::nullopt}}) {
    const auto place = table.lookup(c.address);
    // Comparing optionals covers both mistakes, a wrong city and a place where none belongs.
    EXPECT_EQ(place ? std::optional(place->city) : std::nullopt, c.city) << c.address;
  }
}

TEST(GeoTableLookup, TheShippedTableLoads) {
  const auto table = puzzle_server::GeoTable::load(std::string(PUZZLE_SERVER_CONTENT_DIR) + "/geo-table.csv", {});
  EXPECT_GT(table.size(), 0u);
  // A private network address is not a loopback one, so this place has to come from the table
  // itself.
  EXPECT_TRUE(table.lookup("192.168.1.10"));
}

}  // namespace
}  // namespace server_test
