#pragma once
// NetworkTool: one HTTP request as a background job owned by a caller's
// component, reported once through a two-argument callback on the main
// thread. If the owner is destroyed first, the handler is never called.
#include "engine/core/component.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// The HTTP result callback: (true, body) on a 200; (false, error text or body) otherwise.
template <class T>
using ToolEvent = std::function<void(bool flag, T data)>;

// `maxBodyBytes` bounds the answer's body (0: the HTTP client's own limit);
// a longer answer is aborted while it arrives and reported as a failure.
class NetworkTool {
public:
    static void AsyncGet(engine::Component& owner, const std::string& url, ToolEvent<std::string> handler,
                         std::size_t maxBodyBytes = 0);
    // POST with `data` as a form-encoded body.
    static void AsyncPost(engine::Component& owner, const std::string& url, const std::string& data,
                          ToolEvent<std::string> handler, std::size_t maxBodyBytes = 0);
    // POST of a multi-field form.
    static void AsyncPost(engine::Component& owner, const std::string& url,
                          const std::map<std::string, std::string>& form, ToolEvent<std::string> handler,
                          std::size_t maxBodyBytes = 0);

    // Percent-encoding of the text's UTF-8 bytes for a query string.
    static std::string UrlEncode(const std::string& info);

    static std::string GetIPv4();
    static std::string GetIPv6();
    // The first local unicast address of `family` (AF_INET or AF_INET6), or "".
    static std::string GetIPAddr(int family);
};
