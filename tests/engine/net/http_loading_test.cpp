// libcurl loads on first use. A window does not wait for it: requests sent
// while it loads on its own thread wait, then start, and each answer is
// handled once (answers finishing in one poll are handled in the order sent;
// across polls, as they finish). Run in a process of its own (a death test
// re-executed from the start), where libcurl has not been loaded yet.
#include "engine/net/curl_library.h"
#include "engine/net/http.h"

#include "tests/engine/net/local_peer.h"
#include "tests/engine/net/net_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using net_testing::LocalPeer;
using net_testing::NetWorld;

// Exits 0 when every request was answered once; 1 and a message otherwise.
[[noreturn]] void SendWhileLoading(bool waitForLibrary, bool startEarly) {
    LocalPeer peer([](const net_testing::SeenRequest& r) { return LocalPeer::fixed(200, "OK", r.target); });
    if (engine::curlLibrary()) {
        fprintf(stderr, "libcurl was loaded before the test\n");
        std::exit(1);
    }
    if (startEarly) engine::startLoadingCurlLibrary();
    NetWorld net;
    net.http.waitForLibrary = waitForLibrary;
    std::vector<std::string> bodies;
    for (const char* target : {"/first", "/second", "/third"})
        net.http.send(&net.owner, engine::HttpRequest::get(peer.url(target)),
                      [&](engine::HttpResponse& r) { bodies.push_back(r.answered ? r.body : r.error); });
    bool answered = net.frameUntil([&] { return bodies.size() == 3; });
    net.frames(3);
    std::sort(bodies.begin(), bodies.end());
    if (!answered || bodies != std::vector<std::string>{"/first", "/second", "/third"} || net.http.inFlight() != 0) {
        fprintf(stderr, "answers: %zu, in flight %zu\n", bodies.size(), net.http.inFlight());
        for (const std::string& b : bodies) fprintf(stderr, "  %s\n", b.c_str());
        std::exit(1);
    }
    std::exit(0);
}

struct LoadingCase {
    const char* name;
    bool waitForLibrary;
    bool startEarly;  // as a window does at start
};

class HttpLoading : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(HttpLoading, RequestsSentBeforeLibcurlIsReadyAreEachAnsweredOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SendWhileLoading(GetParam().waitForLibrary, GetParam().startEarly), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, HttpLoading,
                         ::testing::Values(LoadingCase{"WindowLoadingAtStart", false, true},
                                           LoadingCase{"WindowLoadingAtFirstSend", false, false},
                                           LoadingCase{"HeadlessWaitingAtFirstSend", true, false}),
                         [](const ::testing::TestParamInfo<LoadingCase>& info) { return info.param.name; });

}  // namespace
