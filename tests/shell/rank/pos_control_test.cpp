// The location lookup against a peer made in the test: which names the
// player's place gets for each kind of answer, what is stored, and that the
// all-games query always follows, carrying the place.
#include "engine/net/http.h"
#include "engine/store/settings_service.h"
#include "platform/device_id.h"
#include "shell/rank/pos_control.h"
#include "tests/support/servers/fake_peer.h"
#include "tests/shell/rank/support/rank_flow.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {

using testing_support::FakePeer;
using testing_support::TestApp;

struct LookupCase {
    const char* what;
    int status;
    const char* body;
    bool storedBefore;  // "play"/"levels" hold 成都市/四川省 from an earlier run
    const char* city;   // the names afterwards (and stored)
    const char* province;
};

// GoogleTest finds this overload by argument lookup and prints the case's description; without it
// a failing parameter would be shown as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }

class PosControlLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PosControlLookup, NamesAndTheQueryThatFollows) {
    const LookupCase& c = GetParam();
    // The peer is declared before the app, so it is destroyed after it and can answer for as long
    // as the app runs. Its answers are set first because the app starts the lookup on its own.
    FakePeer peer;
    peer.answer("/location/ip", c.status, c.body);
    peer.answer("/kvrt/ranks.php", 200, R"({"code":0,"data":[]})");
    TestApp app([&](ProgramOptions& o) { o.server = o.geo = peer.url(); });
    engine::SettingsStore& store = app.world().system<engine::SettingsService>()->store();
    // The stored place is written after the app is built but before the wait below runs it. That
    // is early enough, because the failure cases expect these very names.
    if (c.storedBefore) {
        store.setString("play", "成都市");
        store.setString("levels", "四川省");
    }
    // The wait relies on the query being in flight by the time the lookup has left the count. If
    // there were a gap between them, it could end early and the check for one query would fail.
    ASSERT_TRUE(rank_test::RunUntil(app, [&] { return engine::Http::of(app.world()).inFlight() == 0; }))
        << "the lookup and the all-games query did not both end";

    ASSERT_NE(PosControl::Instance.get(), nullptr);
    EXPECT_EQ(PosControl::Instance->CityName, c.city) << c.what;
    EXPECT_EQ(PosControl::Instance->ProvinceName, c.province) << c.what;
    EXPECT_EQ(store.getString("play", "<none>"), c.storedBefore || c.city[0] ? c.city : "<none>") << c.what;
    EXPECT_EQ(store.getString("levels", "<none>"), c.storedBefore || c.province[0] ? c.province : "<none>")
        << c.what;

    auto lookups = peer.seen("/location/ip");
    // Exactly one lookup is expected, for failures too: an error is not retried.
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].fields, (std::map<std::string, std::string>{{"ak", "puzzles-local"}, {"coor", "bd09ll"}}));

    auto queries = peer.seen("/kvrt/ranks.php");
    ASSERT_EQ(queries.size(), 1u) << c.what;
    // The whole map is compared, so an extra field fails as well. Without a place, city and
    // province are still sent, as empty values.
    EXPECT_EQ(queries[0].fields, (std::map<std::string, std::string>{{"plat_id", "1"},
                                                                    {"chnl_id", "10002"},
                                                                    {"city", c.city},
                                                                    {"province", c.province},
                                                                    {"key", platform::DeviceId::Get()}}))
        << c.what;
}

constexpr const char* kPlace = R"({"status":0,"content":{"address_detail":{"province":"浙江省","city":"杭州市"}}})";

// A place is taken whole or not at all: when the answer has 浙江省 but no city field, the province
// stays 四川省 too. A city that is present but empty does count, and gives "" with 海南省. The error
// cases differ in status and wording, yet both keep the old names.
INSTANTIATE_TEST_SUITE_P(
    Answers, PosControlLookup,
    ::testing::Values(
        LookupCase{"a place replaces the stored one", 200, kPlace, true, "杭州市", "浙江省"},
        LookupCase{"a place on a fresh install", 200, kPlace, false, "杭州市", "浙江省"},
        LookupCase{"an error answer keeps the last place", 200, R"({"status":1,"message":"error: bad ak"})", true,
                   "成都市", "四川省"},
        LookupCase{"\"error\" in any case", 200, R"({"status":2,"message":"Internal ERROR"})", true, "成都市",
                   "四川省"},
        LookupCase{"no content keeps the last place", 200, R"({"status":0})", true, "成都市", "四川省"},
        LookupCase{"no address_detail keeps the last place", 200, R"({"status":0,"content":{"address":"x"}})", true,
                   "成都市", "四川省"},
        LookupCase{"no city keeps the last place", 200, R"({"content":{"address_detail":{"province":"浙江省"}}})",
                   true, "成都市", "四川省"},
        LookupCase{"not JSON keeps the last place", 200, "hello", true, "成都市", "四川省"},
        LookupCase{"an HTTP failure keeps the last place", 503, "{}", true, "成都市", "四川省"},
        LookupCase{"a failure on a fresh install leaves no place", 404, "", false, "", ""},
        LookupCase{"an empty city is a place too", 200,
                   R"({"content":{"address_detail":{"province":"海南省","city":""}}})", true, "", "海南省"}));

}  // namespace
