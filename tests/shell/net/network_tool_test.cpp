/*
 * Checks the HTTP helper against small servers on the local machine, so that real sockets carry
 * the requests. A request returns at once and its handler is called while the test steps frames,
 * so each test starts requests, runs frames until an answer or an idle client, and then looks at
 * what arrived. The fixture's owner object ties a request to a lifetime: once it is destroyed, its
 * handlers stay silent. The last tests need no server and cover percent encoding and the local
 * address lookup.
 */
#include "shell/net/network_tool.h"

#include "tests/engine/net/local_peer.h"
#include "tests/engine/net/net_world.h"
#include "tests/support/servers/loopback_port.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <optional>

namespace {

using net_testing::LocalPeer;
using net_testing::NetWorld;

struct Outcome {
    bool flag;
    std::string data;
};

class NetworkToolTest : public ::testing::Test {
protected:
    // Runs frames until the handler was called, then a few more to catch a second call.
    Outcome get(const std::string& url) {
        std::optional<Outcome> got;
        int calls = 0;
        NetworkTool::AsyncGet(net.owner, url, [&](bool flag, std::string data) {
            ++calls;
            got = Outcome{flag, std::move(data)};
        });
        EXPECT_TRUE(net.frameUntil([&] { return calls > 0; }));
        net.frames(3);
        EXPECT_EQ(calls, 1);
        // The fallback pairs a true flag with a text that no server sends, so a missing answer
        // fails the success cases by its data and the failure cases by its flag.
        return got.value_or(Outcome{true, "<no answer>"});
    }

    NetWorld net;
};

struct StatusCase {
    const char* name;
    int status;
    const char* reason;
    const char* body;
    bool flag;
    const char* data;
};

TEST_F(NetworkToolTest, StatusDecidesTheOutcome) {
    // Success means exactly 200. Another 2xx is a failure that still hands over the body, so 202
    // gives false with "queued", while 404 and 500 replace the body with the status line.
    const StatusCase cases[] = {
        {"plain 200 body as is", 200, "OK", "not { json", true, "not { json"},
        {"200 with empty body", 200, "OK", "", true, ""},
        {"204 is a failure with the body", 204, "No Content", "", false, ""},
        {"other 2xx keeps its body", 202, "Accepted", "queued", false, "queued"},
        {"404 gives the error text", 404, "Not Found", "page body", false, "HTTP/1.1 404 Not Found"},
        {"500 gives the error text", 500, "Internal Server Error", "oops", false, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        LocalPeer peer([&](auto&) { return LocalPeer::fixed(c.status, c.reason, c.body); });
        Outcome o = get(peer.url("/kvrt/info.txt"));
        EXPECT_EQ(o.flag, c.flag);
        EXPECT_EQ(o.data, c.data);
    }
}

TEST_F(NetworkToolTest, ClosedPortFailsWithAText) {
    Outcome o = get("http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/");
    EXPECT_FALSE(o.flag);
    EXPECT_FALSE(o.data.empty());
}

TEST_F(NetworkToolTest, SilentServerTimesOut) {
    LocalPeer peer{LocalPeer::Silent{}};
    // The short limit keeps the test quick, since this peer never answers and the request can end
    // only by timing out.
    net.http.timeoutSeconds = 0.3;
    Outcome o = get(peer.url());
    EXPECT_FALSE(o.flag);
    EXPECT_FALSE(o.data.empty());
    EXPECT_EQ(peer.connections(), 1);  // never retried
}

TEST_F(NetworkToolTest, UnresolvableHostFails) {
    net.http.timeoutSeconds = 0.5;  // a machine without a name server may never answer
    Outcome o = get("http://no-such-host.invalid/");
    EXPECT_FALSE(o.flag);
    EXPECT_FALSE(o.data.empty());
}

TEST_F(NetworkToolTest, DestroyedOwnerNeverHearsBack) {
    LocalPeer peer([](auto&) { return LocalPeer::fixed(200, "OK", "late"); });
    int calls = 0;
    NetworkTool::AsyncGet(net.owner, peer.url(), [&](bool, std::string) { ++calls; });
    net.frames(1);  // the request is on its way
    // The owner goes while the request is still open, so the answer comes back to a handler that
    // must no longer run.
    net.destroyOwner();
    net.frameUntil([&] { return net.http.inFlight() == 0; });
    // The extra frames give a late callback the chance to show itself; without them a count of
    // zero would prove little.
    net.frames(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(NetworkToolTest, TwentyConcurrentRequestsEachAnswerOnce) {
    LocalPeer peer([](const net_testing::SeenRequest& r) { return LocalPeer::fixed(200, "OK", r.target); });
    std::map<std::string, int> calls;
    for (int i = 0; i < 20; ++i)
        NetworkTool::AsyncGet(net.owner, peer.url("/r" + std::to_string(i)), [&, i](bool flag, std::string body) {
            EXPECT_TRUE(flag);
            EXPECT_EQ(body, "/r" + std::to_string(i));
            ++calls[body];
        });
    // All requests count as in flight before a single frame has run, so none waits for an earlier
    // one to finish.
    EXPECT_EQ(net.http.inFlight(), 20u);
    EXPECT_TRUE(net.frameUntil([&] { return net.http.inFlight() == 0; }));
    net.frames(3);
    // Twenty different bodies rule out a lost or mixed-up answer, and the count of 1 per body
    // rules out a repeated one.
    ASSERT_EQ(calls.size(), 20u);
    for (auto& [body, n] : calls) EXPECT_EQ(n, 1) << body;
}

TEST_F(NetworkToolTest, EmptyHandlerIsAllowed) {
    LocalPeer peer([](auto&) { return LocalPeer::fixed(404, "Not Found", ""); });
    // Calling an empty std::function throws std::bad_function_call, so the tool has to check the
    // handler before using it, for GET and POST alike.
    NetworkTool::AsyncGet(net.owner, peer.url(), {});
    NetworkTool::AsyncPost(net.owner, peer.url(), "a=1", {});
    EXPECT_TRUE(net.frameUntil([&] { return net.http.inFlight() == 0; }));
}

TEST_F(NetworkToolTest, PostFormsSendFormContent) {
    LocalPeer peer([](auto&) { return LocalPeer::fixed(200, "OK", "ok"); });
    int answers = 0;
    // Adding the flag counts successes alone, so a failed request would leave the sum below 2 and
    // the wait below would fail.
    auto count = [&](bool flag, std::string) { answers += flag; };
    NetworkTool::AsyncPost(net.owner, peer.url("/raw"), "name=a%20b&n=1", count);
    NetworkTool::AsyncPost(net.owner, peer.url("/form"), {{"name", "深圳 a&b"}, {"id", "7"}}, count);
    ASSERT_TRUE(net.frameUntil([&] { return answers == 2; }));
    auto seen = peer.requests();
    ASSERT_EQ(seen.size(), 2u);
    // The two requests may reach the peer in either order, so each is recognised by its target,
    // not by its position.
    for (auto& r : seen) {
        SCOPED_TRACE(r.target);
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
        // The text form is sent untouched, so its %20 is not encoded a second time. The field form
        // encodes its values and sends id before name although name was given first; "&" inside a
        // value becomes %26 so that it cannot split the field.
        if (r.target == "/raw") EXPECT_EQ(r.body, "name=a%20b&n=1");
        else EXPECT_EQ(r.body, "id=7&name=%E6%B7%B1%E5%9C%B3%20a%26b");
    }
}

// Letters, digits and "-_.~" stay as they are, and any other byte becomes % with two uppercase hex
// digits. Encoding goes by byte, not by character: 深 is three bytes in UTF-8 and gives %E6%B7%B1.
TEST(NetworkToolEncode, PercentEncodesUtf8Bytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"&=?/", "%26%3D%3F%2F"},
        {"+%#", "%2B%25%23"},
        {"深圳", "%E6%B7%B1%E5%9C%B3"},
        {"广东省 深圳市", "%E5%B9%BF%E4%B8%9C%E7%9C%81%20%E6%B7%B1%E5%9C%B3%E5%B8%82"},
    };
    for (auto [text, encoded] : cases) EXPECT_EQ(NetworkTool::UrlEncode(text), encoded) << text;
}

TEST(NetworkToolAddress, LocalAddressIsTextOrEmpty) {
    for (int family : {AF_INET, AF_INET6}) {
        std::string text = NetworkTool::GetIPAddr(family);
        // A machine may have no address of this family, so empty text is a valid answer; anything
        // else must parse as an address.
        if (text.empty()) continue;
        // Sixteen bytes hold an IPv6 address, the larger of the two results inet_pton can write
        // here.
        unsigned char raw[16];
        EXPECT_EQ(inet_pton(family, text.c_str(), raw), 1) << text;
    }
    EXPECT_EQ(NetworkTool::GetIPv4(), NetworkTool::GetIPAddr(AF_INET));
    EXPECT_EQ(NetworkTool::GetIPv6(), NetworkTool::GetIPAddr(AF_INET6));
    EXPECT_EQ(NetworkTool::GetIPAddr(AF_UNIX), "");
}

}  // namespace
