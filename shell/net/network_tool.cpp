/*
 * Turns GET and POST calls into requests that share one sending path and one way of reporting. The
 * form overload encodes its fields into a text body and passes it to the plain POST, which like
 * GET ends in Send. The owner component goes along with the request to the HTTP client.
 */
#include "shell/net/network_tool.h"

#include "engine/core/log.h"
#include "engine/net/http.h"

#include <utility>

namespace {

constexpr const char* kFormContent = "application/x-www-form-urlencoded";

// The one reporting rule of every request: network failure or an error
// status is logged and reported as failure with its text; exactly 200 is
// success with the body; any other status is failure with the body.
void Send(engine::Component& owner, engine::HttpRequest request, ToolEvent<std::string> handler,
          std::size_t maxBodyBytes) {
    request.maxBodyBytes = maxBodyBytes;
    // Copied before the request is moved away, because the failure log still needs it.
    std::string url = request.url;
    engine::Http::of(owner.world()).send(&owner, std::move(request),
        [url, handler = std::move(handler)](engine::HttpResponse& r) {
            // A 404 is logged and reported with its error text; a 204 is not logged and reaches
            // the handler as false with its body.
            bool failed = !r.answered || r.status >= 400;
            if (failed) {
                // An answer without a status line is described by its number, such as "HTTP 503";
                // with no answer at all the client's own error text is used.
                std::string text = r.answered ? (r.statusLine.empty() ? "HTTP " + std::to_string(r.status) : r.statusLine)
                                              : r.error;
                engine::log().error("HTTP request {} failed: {}", engine::urlForLog(url), text);
                if (handler) handler(false, std::move(text));
                return;
            }
            bool ok = r.status == 200;
            if (handler) handler(ok, std::move(r.body));
        });
}

}  // namespace

void NetworkTool::AsyncGet(engine::Component& owner, const std::string& url, ToolEvent<std::string> handler,
                           std::size_t maxBodyBytes) {
    Send(owner, engine::HttpRequest::get(url), std::move(handler), maxBodyBytes);
}

// The data is sent as it stands, so names and values in it must already be encoded.
void NetworkTool::AsyncPost(engine::Component& owner, const std::string& url, const std::string& data,
                            ToolEvent<std::string> handler, std::size_t maxBodyBytes) {
    Send(owner, engine::HttpRequest::post(url, data, kFormContent), std::move(handler), maxBodyBytes);
}

void NetworkTool::AsyncPost(engine::Component& owner, const std::string& url,
                            const std::map<std::string, std::string>& form, ToolEvent<std::string> handler,
                            std::size_t maxBodyBytes) {
    std::string body;
    // The map is walked in name order: {b: "2", a: "x&y"} gives "a=x%26y&b=2". Encoding each name
    // and value separately keeps a "&" or "=" inside them from splitting a field. An empty map
    // sends an empty body.
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + '=' + UrlEncode(value);
    }
    AsyncPost(owner, url, body, std::move(handler), maxBodyBytes);
}
