#pragma once
// Http: the world's asynchronous HTTP client. Transfers run on libcurl's
// multi interface, which the system drives once a frame (beforeUpdate, so an
// answer is handled before that frame's updates) without ever waiting on a
// socket; the frame never blocks on the network. Each transfer reports once,
// on the main thread, through its handler.
//
//   auto& http = engine::Http::of(world);
//   http.send(&component, engine::HttpRequest::get("http://127.0.0.1:8080/x"),
//             [](engine::HttpResponse& r) { ... });
//
// Owner: a transfer belongs to a component. When the owner is destroyed (or
// its destruction has been asked for) before the answer is handled, the
// transfer is cancelled and its handler dropped without a call.
//
// Time-out: each transfer gets `timeoutSeconds` (read when it is sent) for
// the whole exchange, connection included. Nothing is retried.
//
// Size: an answer's body may hold at most the request's `maxBodyBytes` (or
// the client's `maxBodyBytes` when the request names none). The limit is
// kept while receiving: a longer answer (announced or not, compressed or
// not) is aborted at once and reported as a failure, so no peer can make the
// program hold more than the limit.
#include "engine/core/ref.h"
#include "engine/core/world.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// The URL without its query and fragment, for logs: queries carry player
// keys and service keys, which are never written to the log.
std::string urlForLog(std::string_view url);


class Component;
struct CurlLibrary;

struct HttpRequest {
    enum class Method { Get, Post };
    std::string url;
    Method method = Method::Get;
    std::string body;         // sent with a POST
    std::string contentType;  // of the POST body; empty: curl's form default
    std::size_t maxBodyBytes = 0;  // 0: the client's maxBodyBytes

    static HttpRequest get(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }
    static HttpRequest post(std::string url, std::string body, std::string contentType) {
        HttpRequest r;
        r.url = std::move(url);
        r.method = Method::Post;
        r.body = std::move(body);
        r.contentType = std::move(contentType);
        return r;
    }
};

struct HttpResponse {
    // True when an HTTP answer arrived (whatever its status); false on a
    // network failure: refused, time-out, name lookup, broken transfer.
    bool answered = false;
    long status = 0;          // the HTTP status when answered
    std::string statusLine;   // "HTTP/1.1 404 Not Found" when answered
    std::string body;
    std::string error;        // what went wrong when not answered
    bool tooLarge = false;    // not answered because the body passed the limit
};

using HttpHandler = std::function<void(HttpResponse&)>;
using HttpRequestId = std::uint64_t;

class Http : public System {
public:
    Http();
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The world's client, added when missing (the Runtime adds it up front).
    static Http& of(World& world);

    // Seconds a transfer may take before it fails as timed out.
    double timeoutSeconds = 30;
    // libcurl is loaded when the first request is sent (see curl_library.h).
    // While this is true, that send waits for it; a window sets it false and
    // starts loading it at start-up on a thread of its own: requests sent
    // before it is ready wait, and start with the first poll after.
    bool waitForLibrary = true;
    // Bytes an answer's body may hold when its request names no limit.
    std::size_t maxBodyBytes = 1024 * 1024;

    // Starts a transfer owned by `owner` (nullptr: owned by the world, it runs
    // until answered or the world ends). Returns its id. A transfer that
    // cannot even start still reports its failure, on the next poll.
    HttpRequestId send(Component* owner, HttpRequest request, HttpHandler handler);
    // Ends a transfer without calling its handler; false when it is not running.
    bool cancel(HttpRequestId id);
    std::size_t inFlight() const { return transfers_.size(); }

    void beforeUpdate(World&) override { poll(); }
    bool busy() const override { return !transfers_.empty(); }
    // Advances every transfer without waiting, drops those whose owner is
    // gone, and calls the handlers of those that ended.
    void poll();

private:
    struct Transfer;
    void start(Transfer& transfer);
    void finish(Transfer& transfer, int curlCode);
    // Whether loading libcurl has ended (waiting for it when waitForLibrary).
    bool libraryReady();

    const CurlLibrary* curl_ = nullptr;
    bool libraryTried_ = false;
    std::string libraryError_;
    void* multi_ = nullptr;  // CURLM*
    HttpRequestId nextId_ = 1;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
