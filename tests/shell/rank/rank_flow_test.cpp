// The leaderboard client against the real puzzle-server on a loopback port:
// the start-up chain (location, then the all-games query, then the hub's rank
// lines), submissions, refused and failed requests.
#include "engine/net/http.h"
#include "engine/store/settings_service.h"
#include "platform/device_id.h"
#include "shell/core/game_config.h"
#include "shell/hub/scene_load.h"
#include "shell/rank/pos_control.h"
#include "shell/rank/rank_control.h"
#include "tests/shell/rank/support/rank_flow.h"
#include "tests/support/servers/fake_peer.h"
#include "tests/support/servers/loopback_port.h"
#include "tests/support/servers/puzzle_server_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using rank_test::BetterPlayers;
using rank_test::RankLinePath;
using rank_test::Submission;
using testing_support::TempDir;
using testing_support::TestApp;

constexpr const char* kCards[9] = {"NWBT", "SZHRD", "YXMP", "MHXW", "XZPT", "HBDD", "HBWS", "SZLX", "FKMT"};

struct Outcome {
    bool called = false;
    bool ok = false;
    RankData data;
};

class RankFlowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(server.port(), 0) << server.log(); }

    void startApp(const std::string& serverUrl, const std::string& geoUrl) {
        app = std::make_unique<TestApp>([&](ProgramOptions& o) {
            o.server = serverUrl;
            o.geo = geoUrl;
        });
        ASSERT_NE(RankControl::Instance.get(), nullptr) << "no RankControl on GameRoot/Services";
        ASSERT_NE(PosControl::Instance.get(), nullptr) << "no PosControl on GameRoot/Services";
    }
    std::string line(const char* card) { return app->text(RankLinePath(card)); }
    // Until the lookup and the all-games query have both ended.
    bool settle() {
        return rank_test::RunUntil(*app, [&] { return engine::Http::of(app->world()).inFlight() == 0; });
    }
    RankControl& ranks() { return *RankControl::Instance; }
    ToolEvent<RankData> record(Outcome& out) {
        return [&out](bool ok, RankData data) {
            out.called = true;
            out.ok = ok;
            out.data = data;
        };
    }
    bool waitFor(const Outcome& out) { return rank_test::RunUntil(*app, [&] { return out.called; }); }
    // The player's own result (value1 10, value2 100) in `game`.
    Submission mine(int game, const std::string& province = "广东省", const std::string& city = "深圳市") {
        return {platform::DeviceId::Get(), game, city, province, 10, 100};
    }

    TempDir serverDir;
    testing_support::PuzzleServerProcess server{serverDir.path()};
    std::unique_ptr<TestApp> app;
};

void Append(std::vector<Submission>& to, std::vector<Submission> more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Each game's line shows one rule of the rank text, from the ranks the server
// computes for the player among seeded players.
TEST_F(RankFlowTest, StartUpChainFillsEveryRankLine) {
    ASSERT_NO_FATAL_FAILURE(startApp(server.url(), server.url()));
    for (const char* card : kCards) EXPECT_EQ(line(card), "暂无排名") << card;  // before any answer

    std::vector<Submission> seed;
    // 女娲补天: city 3, province 60, country 120.
    Append(seed, BetterPlayers(1, "广东省", "深圳市", 2, "a"));
    Append(seed, BetterPlayers(1, "广东省", "广州市", 57, "b"));
    Append(seed, BetterPlayers(1, "浙江省", "杭州市", 60, "c"));
    // 数值华容道: city 3, province 7, country 120.
    Append(seed, BetterPlayers(2, "广东省", "深圳市", 2, "a"));
    Append(seed, BetterPlayers(2, "广东省", "广州市", 4, "b"));
    Append(seed, BetterPlayers(2, "浙江省", "杭州市", 113, "c"));
    // 异行谜盘: country 50.
    Append(seed, BetterPlayers(3, "浙江省", "杭州市", 49, "c"));
    // 旋转拼图: country and province 51, city 1.
    Append(seed, BetterPlayers(5, "广东省", "广州市", 50, "b"));
    // 摸黑校位: others play it, the player has no result.
    Append(seed, BetterPlayers(4, "广东省", "深圳市", 3, "a"));
    for (int game : {1, 2, 3, 5}) seed.push_back(mine(game));
    ASSERT_TRUE(rank_test::Submit(server.port(), seed));

    ASSERT_TRUE(settle());
    // The location came first: the loopback place, kept for later runs.
    EXPECT_EQ(PosControl::Instance->CityName, "深圳市");
    EXPECT_EQ(PosControl::Instance->ProvinceName, "广东省");
    engine::SettingsStore& store = app->world().system<engine::SettingsService>()->store();
    EXPECT_EQ(store.getString("play"), "深圳市");
    EXPECT_EQ(store.getString("levels"), "广东省");

    EXPECT_EQ(line("NWBT"), "深圳市: 3名");
    EXPECT_EQ(line("SZHRD"), "广东省: 7名");
    EXPECT_EQ(line("YXMP"), "全国:第 50名");
    EXPECT_EQ(line("MHXW"), "暂无排名");
    EXPECT_EQ(line("XZPT"), "深圳市: 1名");
    for (const char* card : {"HBDD", "HBWS", "SZLX", "FKMT"}) EXPECT_EQ(line(card), "暂无排名") << card;
    const RankData nwbt = ranks().Get(1);
    EXPECT_EQ(std::make_tuple(nwbt.city_rank, nwbt.province_rank, nwbt.country_rank), std::make_tuple(3, 60, 120));
    EXPECT_EQ(ranks().rank_datas.size(), 9u);
}

// No city known (the lookup gives only a province): any provincial rank is shown.
TEST_F(RankFlowTest, WithoutACityTheProvinceRankIsShown) {
    testing_support::FakePeer geo;
    geo.answer("/location/ip", 200, R"({"status":0,"content":{"address_detail":{"province":"广东省","city":""}}})");
    ASSERT_NO_FATAL_FAILURE(startApp(server.url(), geo.url()));
    std::vector<Submission> seed = BetterPlayers(4, "广东省", "广州市", 69, "b");
    seed.push_back(mine(4, "广东省", ""));
    ASSERT_TRUE(rank_test::Submit(server.port(), seed));
    ASSERT_TRUE(settle());
    const RankData mhxw = ranks().Get(4);
    EXPECT_EQ(std::make_tuple(mhxw.city_rank, mhxw.province_rank, mhxw.country_rank), std::make_tuple(0, 70, 70));
    EXPECT_EQ(line("MHXW"), "广东省: 70名");
}

TEST_F(RankFlowTest, SaveUpdatesThatGamesLineAtOnceAndAfterReturning) {
    ASSERT_NO_FATAL_FAILURE(startApp(server.url(), server.url()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(line("HBDD"), "暂无排名");

    Outcome saved;
    ranks().Save(6, 5, 100, record(saved));
    ASSERT_TRUE(waitFor(saved));
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.data.game_id, 6);
    EXPECT_EQ(std::make_tuple(saved.data.city_rank, saved.data.province_rank, saved.data.country_rank),
              std::make_tuple(1, 1, 1));
    EXPECT_EQ(line("HBDD"), "全国:第 1名");
    EXPECT_EQ(line("SZHRD"), "暂无排名");  // only that game changed

    // A submission made in a game shows when the hub comes back.
    ASSERT_TRUE(app->tap("Canvas/HubPanel/Page1/SZHRD"));
    app->frames(2);
    ASSERT_TRUE(rank_test::Submit(server.port(), BetterPlayers(2, "广东省", "深圳市", 1, "a")));
    Outcome inGame;
    ranks().Save(2, 10, 100, record(inGame));
    ASSERT_TRUE(waitFor(inGame));
    EXPECT_TRUE(inGame.ok);
    SceneLoad::ReturnToHub(app->world());
    app->frames(2);
    EXPECT_EQ(line("SZHRD"), "全国:第 2名");

    // The one-game query reads the same record back.
    Outcome read;
    ranks().Load(2, record(read));
    ASSERT_TRUE(waitFor(read));
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.data.country_rank, 2);
}

// The server refuses a submission (HTTP 400, "code" 1): the request failed,
// the cache and the line keep their values.
TEST_F(RankFlowTest, RefusedSubmissionChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(startApp(server.url(), server.url()));
    ASSERT_TRUE(rank_test::Submit(server.port(), {mine(1)}));
    ASSERT_TRUE(settle());
    ASSERT_EQ(line("NWBT"), "全国:第 1名");

    Outcome refused;
    ranks().Save(1, -1, 0, record(refused));  // a negative result is refused
    ASSERT_TRUE(waitFor(refused));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.data.country_rank, 1);
    EXPECT_EQ(ranks().Get(1).country_rank, 1);
    EXPECT_EQ(line("NWBT"), "全国:第 1名");
}

// A 200 whose "code" is 1 is a transport success that changes no record.
TEST_F(RankFlowTest, AnswerWithCode1ChangesNothing) {
    testing_support::FakePeer peer;
    peer.answer("/location/ip", 200, R"({"content":{"address_detail":{"province":"广东省","city":"深圳市"}}})");
    peer.answer("/kvrt/ranks.php", 200, R"({"code":0,"data":[{"game_id":7,"city":4,"province":9,"country":70}]})");
    peer.answer("/kvrt/save.php", 200, R"({"code":1,"data":{"game_id":7,"city":1,"province":1,"country":1}})");
    peer.answer("/kvrt/rank.php", 200, R"({"code":1,"data":{"game_id":7,"city":1,"province":1,"country":1}})");
    ASSERT_NO_FATAL_FAILURE(startApp(peer.url(), peer.url()));
    ASSERT_TRUE(settle());
    ASSERT_EQ(line("HBWS"), "广东省: 9名");

    Outcome saved, read;
    ranks().Save(7, 3, 3, record(saved));
    ranks().Load(7, record(read));
    ASSERT_TRUE(waitFor(saved));
    ASSERT_TRUE(waitFor(read));
    for (const Outcome* o : {&saved, &read}) {
        EXPECT_TRUE(o->ok);
        EXPECT_EQ(std::make_tuple(o->data.city_rank, o->data.province_rank, o->data.country_rank),
                  std::make_tuple(4, 9, 70));
    }
    EXPECT_EQ(line("HBWS"), "广东省: 9名");
    auto saves = peer.seen("/kvrt/save.php");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].fields.at("game_id"), "7");
    EXPECT_EQ(saves[0].fields.at("value1"), "3");
    EXPECT_EQ(saves[0].fields.at("city"), "深圳市");
}

// Nothing answers: the last known place is used, the query still goes out,
// and every line says there is no rank.
TEST_F(RankFlowTest, NoServerGivesNoRankAndTheLastPlace) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort());
    ASSERT_NO_FATAL_FAILURE(startApp(closed, closed));
    engine::SettingsStore& store = app->world().system<engine::SettingsService>()->store();
    store.setString("play", "深圳市");
    store.setString("levels", "广东省");
    ASSERT_TRUE(settle());
    EXPECT_EQ(PosControl::Instance->CityName, "深圳市");
    for (const char* card : kCards) EXPECT_EQ(line(card), "暂无排名") << card;

    Outcome failed;
    ranks().Save(3, 4, 40, record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.data.game_id, 3);
    EXPECT_EQ(std::make_tuple(failed.data.city_rank, failed.data.province_rank, failed.data.country_rank),
              std::make_tuple(-1, -1, -1));
    EXPECT_TRUE(ranks().rank_datas.empty());
    EXPECT_EQ(line("YXMP"), "暂无排名");
}

// The server was unreachable at start and is back later: the next time the
// hub shows, the all-games query goes out again and the lines fill, without
// waiting for a submission or a restart. Once answered, it is not sent again.
TEST_F(RankFlowTest, RanksMissedAtStartAreAskedForAgainWhenTheHubComesBack) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort());
    ASSERT_NO_FATAL_FAILURE(startApp(closed, server.url()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(line("NWBT"), "暂无排名");
    ASSERT_TRUE(rank_test::Submit(server.port(), {mine(1)}));

    GameConfig::SetServer(server.url());  // the server is reachable again
    ASSERT_TRUE(app->tap("Canvas/HubPanel/Page1/SZHRD"));
    app->frames(2);
    SceneLoad::ReturnToHub(app->world());
    app->frames(2);
    ASSERT_TRUE(rank_test::RunUntil(*app, [&] { return line("NWBT") != "暂无排名"; }));
    EXPECT_EQ(line("NWBT"), "全国:第 1名");

    ASSERT_TRUE(app->tap("Canvas/HubPanel/Page1/SZHRD"));
    app->frames(2);
    SceneLoad::ReturnToHub(app->world());
    app->frames(2);
    EXPECT_EQ(engine::Http::of(app->world()).inFlight(), 0) << "answered once: not asked again";
}

// The server goes away after start-up: a later submission fails and the
// cached ranks stay on the hub.
TEST_F(RankFlowTest, ServerGoneKeepsTheCachedRanks) {
    ASSERT_NO_FATAL_FAILURE(startApp(server.url(), server.url()));
    std::vector<Submission> seed = BetterPlayers(1, "广东省", "深圳市", 2, "a");
    seed.push_back(mine(1));
    ASSERT_TRUE(rank_test::Submit(server.port(), seed));
    ASSERT_TRUE(settle());
    ASSERT_EQ(line("NWBT"), "全国:第 3名");

    server.stop();
    Outcome failed;
    ranks().Save(1, 99, 1, record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.data.country_rank, 3);
    EXPECT_EQ(line("NWBT"), "全国:第 3名");
}

}  // namespace
