/*
 * Drives the HTTP client against a peer on the loopback address and checks which handlers are
 * called, with what response, and which must stay silent. A test sends through net.http, the peer
 * answers from its own threads, and the test steps frames until the outcome can be checked.
 * Handlers report by writing into test locals that they capture by reference. HttpTeardown builds
 * its own world instead of using the fixture's, because it has to end that world in the middle of
 * the test.
 */
#include "engine/net/http.h"

#include "tests/engine/net/local_peer.h"
#include "tests/engine/net/net_world.h"
#include "tests/support/servers/loopback_port.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using net_testing::CannedAnswer;
using net_testing::LocalPeer;
using net_testing::NetWorld;

class HttpTest : public ::testing::Test {
protected:
    // Sends and runs frames until the handler has been called (once).
    std::optional<engine::HttpResponse> roundTrip(engine::HttpRequest request) {
        std::optional<engine::HttpResponse> got;
        int calls = 0;
        net.http.send(&net.owner, std::move(request), [&](engine::HttpResponse& r) {
            ++calls;
            // Copied, because the response arrives by reference and is read after the handler has
            // returned.
            got = r;
        });
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that returns one. Callers check the optional themselves.
        EXPECT_TRUE(net.frameUntil([&] { return calls > 0; }));
        // Extra frames give a second call the chance to show, which the count below would catch.
        net.frames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(net.http.inFlight(), 0u);
        return got;
    }

    NetWorld net;
};

TEST_F(HttpTest, AnswerArrivesWithStatusLineAndBody) {
    LocalPeer peer([](auto&) { return LocalPeer::fixed(404, "Not Found", "no such page"); });
    auto r = roundTrip(engine::HttpRequest::get(peer.url("/missing?x=1")));
    ASSERT_TRUE(r);
    // This tells whether a response came back, not whether it was a success: a 404 counts as
    // answered.
    EXPECT_TRUE(r->answered);
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(r->statusLine, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(r->body, "no such page");
    // The peer records a request before it answers, so the list is complete once the answer is
    // here.
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].method, "GET");
    EXPECT_EQ(peer.requests()[0].target, "/missing?x=1");
}

TEST_F(HttpTest, PostSendsBodyAndContentType) {
    LocalPeer peer([](auto&) { return LocalPeer::fixed(200, "OK", "stored"); });
    auto r = roundTrip(engine::HttpRequest::post(peer.url("/save"), "a=1&b=2", "application/x-www-form-urlencoded"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "stored");
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].method, "POST");
    EXPECT_EQ(peer.requests()[0].body, "a=1&b=2");
    EXPECT_EQ(peer.requests()[0].contentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, RefusedConnectionIsANetworkFailure) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/";
    auto r = roundTrip(engine::HttpRequest::get(closed));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->answered);
    EXPECT_FALSE(r->error.empty());
}

TEST_F(HttpTest, SilentPeerTimesOutAfterTheSetting) {
    LocalPeer peer{LocalPeer::Silent{}};
    // Set before the send and far below the 3 second limit of frameUntil, so the client's own
    // timeout ends the wait.
    net.http.timeoutSeconds = 0.3;
    auto r = roundTrip(engine::HttpRequest::get(peer.url()));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->answered);
    // The fragment matches both "Timed out" and "timed out".
    EXPECT_NE(r->error.find("imed out"), std::string::npos) << r->error;
}

TEST_F(HttpTest, OnlyWebUrlsAreFetched) {
    // A scheme that is not fetched still reaches the handler once, as an unanswered response, so a
    // caller is not left waiting.
    auto r = roundTrip(engine::HttpRequest::get("file:///etc/hostname"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->answered);
}

TEST_F(HttpTest, DestroyedOwnerCancelsSilently) {
    LocalPeer peer([](auto&) { return LocalPeer::fixed(200, "OK", "late"); });
    int calls = 0;
    net.http.send(&net.owner, engine::HttpRequest::get(peer.url()), [&](engine::HttpResponse&) { ++calls; });
    net.destroyOwner();
    net.frames(1);
    EXPECT_EQ(net.http.inFlight(), 0u);
    net.frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, OwnerDestroyedByAnEarlierHandlerIsNotCalled) {
    // "/2" is answered well after "/1", whose handler destroys "/2"'s owner.
    LocalPeer peer([](const net_testing::SeenRequest& r) {
        if (r.target == "/2") std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return LocalPeer::fixed(200, "OK", r.target);
    });
    auto& other = net.world.createObject("Other").addComponent<net_testing::Owner>();
    int firstCalls = 0, secondCalls = 0;
    net.http.send(&net.owner, engine::HttpRequest::get(peer.url("/1")), [&](engine::HttpResponse&) {
        ++firstCalls;
        net.world.destroy(other);
    });
    net.http.send(&other, engine::HttpRequest::get(peer.url("/2")), [&](engine::HttpResponse&) { ++secondCalls; });
    EXPECT_TRUE(net.frameUntil([&] { return net.http.inFlight() == 0; }));
    EXPECT_TRUE(net.frameUntil([&] { return peer.requests().size() == 2; }));
    // The peer records "/2" before its 150 ms delay starts, so 200 ms after both requests were
    // seen its answer has had time to go out, and the frames below would expose a late call.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    net.frames(3);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(HttpTest, UnownedTransferOutlivesComponents) {
    LocalPeer peer([](auto&) { return LocalPeer::fixed(200, "OK", "mine"); });
    std::string body;
    net.http.send(nullptr, engine::HttpRequest::get(peer.url()), [&](engine::HttpResponse& r) { body = r.body; });
    net.destroyOwner();
    EXPECT_TRUE(net.frameUntil([&] { return !body.empty(); }));
    EXPECT_EQ(body, "mine");
}

TEST_F(HttpTest, HandlerMaySendTheNextRequest) {
    LocalPeer peer([](const net_testing::SeenRequest& r) { return LocalPeer::fixed(200, "OK", r.target); });
    std::vector<std::string> bodies;
    net.http.send(&net.owner, engine::HttpRequest::get(peer.url("/first")), [&](engine::HttpResponse& r) {
        bodies.push_back(r.body);
        // Sent while the first handler is still running. The inner handler is called after the
        // outer one has returned, so it may use the test's locals but not r.
        net.http.send(&net.owner, engine::HttpRequest::get(peer.url("/second")),
                      [&](engine::HttpResponse& again) { bodies.push_back(again.body); });
    });
    EXPECT_TRUE(net.frameUntil([&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"/first", "/second"}));
}

TEST_F(HttpTest, CancelDropsTheHandler) {
    LocalPeer peer{LocalPeer::Silent{}};
    int calls = 0;
    auto id = net.http.send(&net.owner, engine::HttpRequest::get(peer.url()), [&](engine::HttpResponse&) { ++calls; });
    net.frames(2);
    EXPECT_TRUE(net.http.cancel(id));
    EXPECT_FALSE(net.http.cancel(id));
    EXPECT_EQ(net.http.inFlight(), 0u);
    net.frames(5);
    EXPECT_EQ(calls, 0);
}

TEST(HttpTeardown, WorldEndsWithTransfersInFlight) {
    // The peer and the counter outlive the world, so connections stay open and a late call would
    // still be counted while the world is torn down.
    LocalPeer peer{LocalPeer::Silent{}};
    int calls = 0;
    {
        NetWorld net;
        // Transfers 0, 2 and 4 have no owner while 1 and 3 have one, so both kinds are in flight
        // at the end.
        for (int i = 0; i < 5; ++i)
            net.http.send(i % 2 ? &net.owner : nullptr, engine::HttpRequest::get(peer.url()),
                          [&](engine::HttpResponse&) { ++calls; });
        net.frameUntil([&] { return peer.connections() == 5; });
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
