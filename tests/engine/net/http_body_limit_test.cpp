// The body limit: an answer longer than the request's (or the client's)
// limit is aborted while it arrives and reported as a failure, whether the
// peer announces its length or just keeps sending.
#include "engine/net/http.h"
#include "tests/engine/net/local_peer.h"
#include "tests/engine/net/net_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <optional>

namespace {

using net_testing::LocalPeer;
using net_testing::NetWorld;

// Answers one GET with a body of unannounced length (read until close),
// sent in 64 KB pieces until `total` bytes are out or the client hangs up.
class StreamingPeer {
public:
    explicit StreamingPeer(std::size_t total) : total_(total) {
        // The socket is bound and listening before the thread starts, so url() holds a usable port
        // and a client may connect as soon as the constructor returns.
        listen_ = net_testing::bindLoopback(port_);
        ::listen(listen_, 4);
        thread_ = std::thread([this] { serve(); });
    }
    ~StreamingPeer() {
        // The thread polls the listening socket, so it must be told to stop and be joined before
        // that descriptor is closed.
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/big"; }
    bool finished() const { return finished_; }
    std::size_t sent() const { return sent_; }

private:
    void serve() {
        int client = -1;
        while (!stop_ && client < 0) {
            // The short timeout lets the loop look at stop_ again even if no client ever connects.
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) client = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        }
        if (client < 0) return;
        std::string request;
        char buffer[4096];
        // The blank line that ends the headers may be split between two reads, so the search
        // covers everything gathered so far.
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // There is no Content-Length, so the client cannot know the size beforehand and must count
        // bytes as they come. Closing the connection marks the end of the body.
        const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/plain\r\n\r\n";
        send(client, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string piece(64 * 1024, 'x');
        while (!stop_ && sent_ < total_) {
            pollfd p{client, POLLOUT, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            // A write to a closed connection would otherwise raise SIGPIPE and end the test
            // process. A partial send is harmless because all bytes are alike: only the count
            // moves on, and the next round starts the piece again.
            ssize_t n = send(client, piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) break;  // the client hung up
            sent_ += static_cast<std::size_t>(n);
        }
        ::close(client);
        finished_ = true;
    }

    std::size_t total_;
    int listen_ = -1;
    int port_ = 0;
    // These three are shared between the test thread and the serving thread without a lock, hence
    // atomic.
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::atomic<std::size_t> sent_{0};
    std::thread thread_;
};

class HttpBodyLimitTest : public ::testing::Test {
protected:
    // The callback fills the local result while frameUntil runs frames. An empty optional means
    // that no answer came before the wait gave up.
    std::optional<engine::HttpResponse> roundTrip(engine::HttpRequest request) {
        std::optional<engine::HttpResponse> got;
        net.http.send(&net.owner, std::move(request), [&](engine::HttpResponse& r) { got = std::move(r); });
        net.frameUntil([&] { return got.has_value(); }, 10);
        return got;
    }
    NetWorld net;
};

TEST_F(HttpBodyLimitTest, AnswersUpToTheLimitArriveLongerOnesFail) {
    struct Case {
        std::size_t bodyBytes, requestLimit, clientLimit;
        bool arrives;
    };
    // The cases sit right at the edge: 4096 bytes pass a limit of 4096 and 4097 do not. A request
    // limit of 0 falls back to the client's, so 2000 passes and 2001 fails. The last case shows
    // that an empty body fits a limit of 1.
    for (const Case c : {Case{4096, 4096, 1 << 20, true}, Case{4097, 4096, 1 << 20, false},
                         Case{2000, 0, 2000, true}, Case{2001, 0, 2000, false}, Case{0, 1, 1 << 20, true}}) {
        LocalPeer peer([&](auto&) { return LocalPeer::fixed(200, "OK", std::string(c.bodyBytes, 'a')); });
        // All cases share one client, so its limit is set again each time round.
        net.http.maxBodyBytes = c.clientLimit;
        engine::HttpRequest request = engine::HttpRequest::get(peer.url());
        request.maxBodyBytes = c.requestLimit;
        auto r = roundTrip(std::move(request));
        ASSERT_TRUE(r) << c.bodyBytes;
        EXPECT_EQ(r->answered, c.arrives) << c.bodyBytes << " bytes, limit " << c.requestLimit;
        EXPECT_EQ(r->tooLarge, !c.arrives) << c.bodyBytes;
        if (c.arrives) {
            EXPECT_EQ(r->body.size(), c.bodyBytes);
        } else {
            // A refused answer hands over none of the bytes that had already arrived.
            EXPECT_TRUE(r->body.empty());
            EXPECT_NE(r->error.find("larger than the limit"), std::string::npos) << r->error;
        }
    }
}

TEST_F(HttpBodyLimitTest, AnEndlessAnswerIsAbortedWhileItArrives) {
    constexpr std::size_t kOffered = std::size_t{200} << 20;  // 200 MB, no length announced
    StreamingPeer peer(kOffered);
    engine::HttpRequest request = engine::HttpRequest::get(peer.url());
    // The limit is 1 MB against the 200 MB on offer, so a client that checked only at the end
    // would take in far too much.
    request.maxBodyBytes = 1 << 20;
    auto r = roundTrip(std::move(request));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->answered);
    EXPECT_TRUE(r->tooLarge);
    EXPECT_TRUE(r->body.empty());
    // The client hung up soon after the limit: the peer could not send it all.
    ASSERT_TRUE(net.frameUntil([&] { return peer.finished(); }, 10));
    // The peer counts bytes accepted by its socket, not bytes the client has read. Socket buffers
    // can hold a good deal beyond the 1 MB limit, so the bound is a loose 32 MB, still far below
    // the amount offered.
    EXPECT_LT(peer.sent(), std::size_t{32} << 20);
}

}  // namespace
