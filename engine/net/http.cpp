#include "engine/net/http.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

#include "engine/net/curl_library.h"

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


struct Http::Transfer {
    HttpRequestId id = 0;
    bool owned = false;
    Ref<Component> owner;
    HttpRequest request;
    HttpHandler handler;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    double timeoutSeconds = 30;  // the client's when sent
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool startFailed = false;
    bool waiting = false;  // for libcurl to be loaded
    std::size_t maxBodyBytes = 0;

    ~Transfer() {
        // A transfer has a handle or a header list only once libcurl is loaded.
        if (const CurlLibrary* curl = curlLibrary()) {
            if (easy) curl->easy_cleanup(easy);
            if (headers) curl->slist_free_all(headers);
        }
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

Http::Http() = default;

Http::~Http() {
    // Transfers end with the world, silently: their owners are gone too.
    for (auto& [id, t] : transfers_)
        if (t->easy && multi_) curl_->multi_remove_handle(asMulti(multi_), t->easy);
    transfers_.clear();
    if (multi_) curl_->multi_cleanup(asMulti(multi_));
}

bool Http::libraryReady() {
    if (libraryTried_) return true;
    if (!waitForLibrary && !curlLibraryLoadEnded()) {
        startLoadingCurlLibrary();
        return false;
    }
    libraryTried_ = true;
    curl_ = loadCurlLibrary(libraryError_);
    if (curl_) multi_ = curl_->multi_init();
    if (curl_ && !multi_) libraryError_ = "libcurl could not make a transfer set";
    if (!multi_) log().error("{}; every request will fail", libraryError_);
    return true;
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
    t.maxBodyBytes = t.request.maxBodyBytes ? t.request.maxBodyBytes : maxBodyBytes;
    t.timeoutSeconds = timeoutSeconds;
    if (libraryReady()) start(t);
    else t.waiting = true;
    HttpRequestId id = t.id;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void Http::start(Transfer& t) {
    t.waiting = false;
    t.easy = multi_ ? curl_->easy_init() : nullptr;
    if (!t.easy) {
        t.startFailed = true;
        t.response.error = multi_ ? "the HTTP client could not start a transfer" : libraryError_;
    } else {
        const CurlLibrary& curl = *curl_;
        // Named as libcurl's own, so its header's option type checks still apply.
        auto curl_easy_setopt = curl.easy_setopt;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        // Plain web requests only: no file://, no other protocol, on redirects either.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        long timeoutMs = static_cast<long>(std::lround(std::max(0.001, t.timeoutSeconds) * 1000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Cancelling during a name lookup must not wait for the resolver thread.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        // An announced length over the limit fails before any byte is read.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) {
            auto& transfer = *static_cast<Transfer*>(user);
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
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.c_str());
            if (!t.request.contentType.empty()) {
                t.headers = curl.slist_append(nullptr, ("Content-Type: " + t.request.contentType).c_str());
                curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
            }
        }
        CURLMcode added = curl.multi_add_handle(asMulti(multi_), e);
        if (added != CURLM_OK) {
            curl.easy_cleanup(e);
            t.easy = nullptr;
            t.startFailed = true;
            t.response.error = curl.multi_strerror(added);
        }
    }
}

bool Http::cancel(HttpRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    if (it->second->easy) curl_->multi_remove_handle(asMulti(multi_), it->second->easy);
    transfers_.erase(it);
    return true;
}

void Http::finish(Transfer& t, int curlCode) {
    HttpResponse& r = t.response;
    if (curlCode == CURLE_OK) {
        r.answered = true;
        curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        r.answered = false;
        r.body.clear();
        r.body.shrink_to_fit();
        if (curlCode == CURLE_FILESIZE_EXCEEDED) r.tooLarge = true;
        if (r.tooLarge)
            r.error = "the answer is larger than the limit of " + std::to_string(t.maxBodyBytes) + " bytes";
        else
            r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_->easy_strerror(static_cast<CURLcode>(curlCode));
    }
}

void Http::poll() {
    if (transfers_.empty()) return;

    // Owners that went away since the last poll take their transfers along.
    std::vector<HttpRequestId> orphaned;
    for (auto& [id, t] : transfers_)
        if (t->ownerGone()) orphaned.push_back(id);
    for (HttpRequestId id : orphaned) cancel(id);

    // Transfers sent before libcurl was loaded start once it is, in the order sent.
    std::vector<Transfer*> waiting;
    for (auto& [id, t] : transfers_)
        if (t->waiting) waiting.push_back(t.get());
    if (!waiting.empty() && libraryReady()) {
        std::sort(waiting.begin(), waiting.end(), [](auto* a, auto* b) { return a->id < b->id; });
        for (Transfer* t : waiting) start(*t);
    }

    if (multi_) {
        int running = 0;
        CURLMcode code = curl_->multi_perform(asMulti(multi_), &running);
        if (code != CURLM_OK) log().error("HTTP transfers could not advance: {}", curl_->multi_strerror(code));
    }

    // Ended transfers leave the set before any handler runs, so a handler may
    // send, cancel or destroy freely.
    std::vector<std::unique_ptr<Transfer>> ended;
    if (multi_) {
        int queued = 0;
        while (CURLMsg* message = curl_->multi_info_read(asMulti(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            finish(*t, message->data.result);
            curl_->multi_remove_handle(asMulti(multi_), t->easy);
            auto it = transfers_.find(t->id);
            ended.push_back(std::move(it->second));
            transfers_.erase(it);
        }
    }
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
        HttpHandler handler = std::move(t->handler);
        try {
            handler(t->response);
        } catch (const std::exception& e) {
            log().error("An HTTP answer handler for {} failed: {}", urlForLog(t->request.url), e.what());
        }
    }
}

}  // namespace engine
