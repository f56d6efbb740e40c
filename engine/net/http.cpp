/*
 * Carries requests from send() to their handlers over one libcurl multi handle. send() sets up a
 * Transfer with its own easy handle, adds it to the multi handle and files it in transfers_ under
 * its id; the network work itself happens in poll(). A poll drops orphaned transfers, lets curl
 * advance the rest, moves the ended ones out of the map and only then calls their handlers. Curl's
 * callbacks write straight into the Transfer's response, and finish() turns curl's result code
 * into the answer or error that the handler sees.
 */
#include "engine/net/http.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace engine {

std::string urlForLog(std::string_view url) {
    std::size_t cut = url.find_first_of("?#");
    std::string shown(url.substr(0, cut));
    if (cut != std::string_view::npos) shown += "?…";
    return shown;
}


// One request's whole state. Curl holds raw pointers to this object, its response, its error
// buffer and its POST body, so it must keep its address while in the set: the unique_ptr may move,
// the Transfer may not.
struct Http::Transfer {
    HttpRequestId id = 0;
    bool owned = false;
    Ref<Component> owner;
    HttpRequest request;
    HttpHandler handler;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool startFailed = false;
    std::size_t maxBodyBytes = 0;

    // The easy handle must already be out of the multi handle here. It goes before the header
    // list, which it still refers to.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Gone when it had an owner and that owner is destroyed or being destroyed.
    bool ownerGone() const {
        if (!owned) return false;
        Component* c = owner.get();
        return !c || c->destroyed();
    }
};

namespace {

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

// Global setup has to come before any other curl call, however many Http objects are made. A
// failure is logged once and not tried again.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) log().error("libcurl could not be initialised");
    });
}

// Keeps the last status line (after redirects, the final one) for error texts.
std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user) {
    // Curl passes one header line per call, without a terminating zero, so the length comes from
    // size * count.
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        auto* response = static_cast<HttpResponse*>(user);
        response->statusLine = std::string(line);
        response->body.clear();  // a redirect's or an interim answer's body is not the answer
    }
    // Any other count would make curl abort the transfer.
    return size * count;
}

}  // namespace

Http::Http() {
    initCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) log().error("libcurl could not make a transfer set; every request will fail");
}

// Easy handles leave the multi handle first, then are freed with their Transfers, and the multi
// handle is cleaned up last.
Http::~Http() {
    // Transfers end with the world, silently: their owners are gone too.
    for (auto& [id, t] : transfers_)
        if (t->easy && multi_) curl_multi_remove_handle(asMulti(multi_), t->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
}

Http& Http::of(World& world) {
    if (Http* http = world.system<Http>()) return *http;
    return world.addSystem(std::make_unique<Http>());
}

HttpRequestId Http::send(Component* owner, HttpRequest request, HttpHandler handler) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = nextId_++;
    t.owned = owner != nullptr;
    t.owner.reset(owner);
    t.request = std::move(request);
    t.handler = std::move(handler);

    // Without a multi handle no easy handle is made either, so both failures take the same path:
    // startFailed is set and poll() reports it.
    t.easy = multi_ ? curl_easy_init() : nullptr;
    if (!t.easy) {
        t.startFailed = true;
        t.response.error = "the HTTP client could not start a transfer";
    } else {
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        // Plain web requests only: no file://, no other protocol, on redirects either.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        // Curl reads a time-out of 0 as none at all, so the value is held to at least 1 ms: 30
        // gives 30000, while 0 or a negative number gives 1.
        long timeoutMs = static_cast<long>(std::lround(std::max(0.001, timeoutSeconds) * 1000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        // Keeps curl from using signals for time-outs, which would affect the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Cancelling during a name lookup must not wait for the resolver thread.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        t.maxBodyBytes = t.request.maxBodyBytes ? t.request.maxBodyBytes : maxBodyBytes;
        // An announced length over the limit fails before any byte is read.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) {
            auto& transfer = *static_cast<Transfer*>(user);
            // With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 11 is refused.
            // The min keeps the unsigned subtraction from wrapping below zero.
            const std::size_t n = size * count;
            // Counted after decompression, so a small packed answer cannot unpack past the limit.
            if (n > transfer.maxBodyBytes - std::min(transfer.maxBodyBytes, transfer.response.body.size())) {
                transfer.response.tooLarge = true;
                return std::size_t{0};  // curl aborts the transfer
            }
            transfer.response.body.append(data, n);
            return n;
        });
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, readHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t.response);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        if (t.request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes. Curl does not copy POSTFIELDS,
            // so the body must stay unchanged in t.request until the transfer ends.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.c_str());
            if (!t.request.contentType.empty()) {
                t.headers = curl_slist_append(nullptr, ("Content-Type: " + t.request.contentType).c_str());
                curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
            }
        }
        CURLMcode added = curl_multi_add_handle(asMulti(multi_), e);
        if (added != CURLM_OK) {
            // This handle never joined the set. Clearing the pointer keeps ~Transfer from freeing
            // it again and cancel() from trying to remove it.
            curl_easy_cleanup(e);
            t.easy = nullptr;
            t.startFailed = true;
            t.response.error = curl_multi_strerror(added);
        }
    }
    HttpRequestId id = t.id;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// Takes the handle out of the set before the erase frees it. An id that poll() has already moved
// out for reporting counts as not running.
bool Http::cancel(HttpRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    if (it->second->easy) curl_multi_remove_handle(asMulti(multi_), it->second->easy);
    transfers_.erase(it);
    return true;
}

void Http::finish(Transfer& t, int curlCode) {
    HttpResponse& r = t.response;
    // CURLE_OK means the exchange completed, so a 404 or 500 also counts as answered.
    if (curlCode == CURLE_OK) {
        r.answered = true;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        r.answered = false;
        // A partly received body is never handed over; shrinking also gives its memory back.
        r.body.clear();
        r.body.shrink_to_fit();
        // An announced length over the limit stops curl itself, so the write callback never got to
        // set the flag.
        if (curlCode == CURLE_FILESIZE_EXCEEDED) r.tooLarge = true;
        if (r.tooLarge)
            r.error = "the answer is larger than the limit of " + std::to_string(t.maxBodyBytes) + " bytes";
        else
            r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
}

void Http::poll() {
    if (transfers_.empty()) return;

    // Owners that went away since the last poll take their transfers along.
    std::vector<HttpRequestId> orphaned;
    // Ids are collected first because cancel() erases from the map this loop walks.
    for (auto& [id, t] : transfers_)
        if (t->ownerGone()) orphaned.push_back(id);
    for (HttpRequestId id : orphaned) cancel(id);

    if (multi_) {
        int running = 0;
        CURLMcode code = curl_multi_perform(asMulti(multi_), &running);
        if (code != CURLM_OK) log().error("HTTP transfers could not advance: {}", curl_multi_strerror(code));
    }

    // Ended transfers leave the set before any handler runs, so a handler may
    // send, cancel or destroy freely.
    std::vector<std::unique_ptr<Transfer>> ended;
    if (multi_) {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            // The result must be read before the handle is removed, since removal invalidates the
            // message.
            finish(*t, message->data.result);
            curl_multi_remove_handle(asMulti(multi_), t->easy);
            auto it = transfers_.find(t->id);
            ended.push_back(std::move(it->second));
            transfers_.erase(it);
        }
    }
    // Transfers that failed to start never entered curl's set, so no message announces them; their
    // error text was already set in send().
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if (it->second->startFailed) {
            ended.push_back(std::move(it->second));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    // Answers in the order they were sent, whatever order curl finished them in.
    std::sort(ended.begin(), ended.end(), [](auto& a, auto& b) { return a->id < b->id; });

    for (auto& t : ended) {
        // An earlier handler of this poll may have destroyed this owner.
        if (t->ownerGone() || !t->handler) continue;
        // Moved into a local so that the handler and its captures are released after each call.
        HttpHandler handler = std::move(t->handler);
        // A handler that throws a std::exception is logged, and the remaining answers are still
        // delivered.
        try {
            handler(t->response);
        } catch (const std::exception& e) {
            log().error("An HTTP answer handler for {} failed: {}", urlForLog(t->request.url), e.what());
        }
    }
}

}  // namespace engine
